"""Renders assets/images into sheets, their frame lists and lone pictures."""

import json
import plistlib
from collections import defaultdict
from pathlib import Path

from PIL import Image

import drawings
import fonts
import sheets
from cache import BuildError, digest, in_parallel, run

HERE = Path(__file__).resolve().parent
FONT_SETTINGS = HERE / "fonts.conf"
CODE = [HERE / name for name in ("pictures.py", "drawings.py", "sheets.py")]


def build(source, cache):
    """Remembers the result for the folder as a whole, so that a build with nothing to do parses no drawing."""
    images = source / "images"
    renderer = renderer_version()
    inputs = [renderer, *CODE]
    for path in sorted(images.rglob("*.svg")):
        inputs += [path.relative_to(images).as_posix(), path]

    def write_index(path):
        path.write_text(json.dumps({name: file.name for name, file in build_all(images, renderer, cache).items()}))

    index = json.loads(cache.file(".json", inputs, write_index).read_text())
    return {f"images/{name}": cache.folder / file for name, file in index.items()}


def renderer_version():
    return digest([run(["rsvg-convert", "--version"], "pictures"), FONT_SETTINGS, fonts.TYPEFACE])


def build_all(images, renderer, cache):
    frames = drawings.read_frames(images)
    rendered = in_parallel(lambda frame: render(frame, frames, renderer, cache), frames.values())
    by_sheet = defaultdict(dict)
    for frame, file in zip(frames.values(), rendered):
        by_sheet[frame.sheet][frame.name] = file

    files = by_sheet.pop(None, {})
    for sheet_files in in_parallel(lambda sheet: build_sheet(sheet, by_sheet[sheet], frames, cache), by_sheet):
        for name in sheet_files.keys() & frames.keys():
            raise BuildError(f"{frames[name].source}: {name} is also the name of a sheet")
        files |= sheet_files
    return files


def render(frame, frames, renderer, cache):
    text = drawings.document(frame, frames)

    def write(path):
        path.write_bytes(run(["rsvg-convert"], frame.source, text, {"FONTCONFIG_FILE": str(FONT_SETTINGS)}))

    return cache.file(".png", [renderer, text], write)


def build_sheet(sheet, files, frames, cache):
    inputs = [sheet, *CODE, *(f"{name} {file.name}" for name, file in files.items())]

    def write_list(path):
        entries = {name: measure(file, frames[name].detail) for name, file in files.items()}
        corners = sheets.pack(sheet, {name: sheets.stored_size(entry) for name, entry in entries.items()})
        for name, (x, y) in corners.items():
            entries[name] |= {"x": x, "y": y}
        path.write_bytes(plistlib.dumps({"texture": f"{sheet}.png", "frames": entries}))

    def write_texture(path):
        sheets.compose(plistlib.loads(frame_list.read_bytes())["frames"], files).save(path, compress_level=3)

    frame_list = cache.file(".plist", inputs, write_list)
    return {f"{sheet}.plist": frame_list, f"{sheet}.png": cache.file(".png", inputs, write_texture)}


def measure(file, detail):
    with Image.open(file) as picture:
        entry = {"width": picture.width, "height": picture.height}
    if detail < 1:
        entry |= {"storedWidth": round(entry["width"] * detail), "storedHeight": round(entry["height"] * detail)}
    return entry
