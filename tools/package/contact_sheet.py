#!/usr/bin/python3
"""Shows the frames of some drawings side by side with their names, to judge them by eye."""

import argparse
import sys
import tempfile
from pathlib import Path

from PIL import Image, ImageDraw

import drawings
import pictures
from cache import BuildError, Cache, in_parallel

IMAGES = Path(__file__).resolve().parents[2] / "assets" / "images"
WIDTH = 1600
GAP = 8
CAPTION_HEIGHT = 14
LETTER_WIDTH = 6


def lay_out(named_pictures, background):
    places = []
    x = y = bottom = GAP
    for name, picture in named_pictures:
        width = max(picture.width, len(name) * LETTER_WIDTH)
        if x + width > WIDTH:
            x, y = GAP, bottom
        places.append((x, y))
        x += width + GAP
        bottom = max(bottom, y + CAPTION_HEIGHT + picture.height + GAP)

    page = Image.new("RGBA", (WIDTH, bottom), background)
    for (name, picture), (x, y) in zip(named_pictures, places):
        ImageDraw.Draw(page).text((x, y), name, fill="white")
        page.alpha_composite(picture, (x, y + CAPTION_HEIGHT))
    return page


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("output", type=Path, help="the PNG to write")
    parser.add_argument("sources", type=Path, nargs="+", help="SVG files or folders under assets/images")
    parser.add_argument("--background", default="#66788c")
    options = parser.parse_args()

    sources = [source.resolve() for source in options.sources]
    frames = drawings.read_frames(IMAGES)
    chosen = [frame for frame in frames.values() if any(map(frame.source.is_relative_to, sources))]
    with tempfile.TemporaryDirectory() as scratch:
        files = in_parallel(lambda frame: pictures.render(frame, frames, "", Cache(Path(scratch))), chosen)
        named = [(Path(frame.name).stem, Image.open(file).convert("RGBA")) for frame, file in zip(chosen, files)]
    lay_out(named, options.background).save(options.output)


if __name__ == "__main__":
    try:
        main()
    except BuildError as error:
        sys.exit(f"error: {error}")
