"""Reads the SVG sources and expands them into frames, each a document that needs no other file."""

import base64
import copy
import re
from dataclasses import dataclass
from pathlib import Path
from xml.etree import ElementTree

from cache import BuildError

SVG = "{http://www.w3.org/2000/svg}"
XLINK_HREF = "{http://www.w3.org/1999/xlink}href"
URL_REFERENCE = re.compile(r"url\(#([^)]+)\)")

ElementTree.register_namespace("", SVG.strip("{}"))


@dataclass
class Frame:
    name: str
    sheet: str | None  # None for a lone picture.
    source: Path
    root: ElementTree.Element

    @property
    def detail(self):
        """The fraction of its width and height at which a sheet stores it."""
        return float(self.root.get("data-detail", 1))


def read_frames(images):
    """Every frame under the images folder, by name."""
    libraries = {path: parse(path) for path in sorted(images.rglob("_*.svg"))}
    frames = {}
    for path in sorted(images.rglob("[!_]*.svg")):
        folders = path.relative_to(images).parts[:-1]
        in_reach = [root for folder in path.parents for file, root in libraries.items() if file.parent == folder]
        for name, root in variants(path):
            if name in frames:
                raise BuildError(f"the frame {name} comes from both {frames[name].source} and {path}")
            add_shared_definitions(root, in_reach, path)
            frames[name] = Frame(name, folders[0] if folders else None, path, root)
    return frames


def document(frame, frames, within=()):
    """The frame's SVG text, with the frames that its <image> elements name embedded."""
    if frame.name in within:
        raise BuildError(f"{frame.source}: {frame.name} contains itself")
    root = copy.deepcopy(frame.root)
    for image in root.iter(SVG + "image"):
        name = image.get("href")
        if name not in frames:
            raise BuildError(f"{frame.source}: there is no frame {name} to show")
        inner = document(frames[name], frames, (*within, frame.name))
        image.set("href", "data:image/svg+xml;base64," + base64.b64encode(inner).decode())
    return ElementTree.tostring(root, encoding="utf-8")


def parse(path):
    try:
        root = ElementTree.parse(path).getroot()
    except ElementTree.ParseError as error:
        raise BuildError(f"{path}: {error}") from None
    for element in root.iter():
        if XLINK_HREF in element.attrib:
            element.set("href", element.attrib.pop(XLINK_HREF))
    return root


def variants(path):
    """The name and drawing of each <frame> in the file's <metadata>, or else of the file itself."""
    root = parse(path)
    recipes = root.findall(f"{SVG}metadata/{SVG}frame")
    for metadata in root.findall(SVG + "metadata"):
        root.remove(metadata)
    if not recipes:
        yield path.stem + ".png", root
    for recipe in recipes:
        if not recipe.get("name", "").endswith(".png"):
            raise BuildError(f"{path}: every <frame> needs a name that ends in .png")
        yield recipe.get("name"), changed(root, recipe, path)


def changed(original, recipe, path):
    root = copy.deepcopy(original)
    elements = by_id(root)
    for change in recipe.findall(SVG + "set"):
        attributes = dict(change.attrib)
        target = elements.get(attributes.pop("id", None))
        if target is None:
            raise BuildError(f"{path}: {recipe.get('name')} sets #{change.get('id')}, which is not in the file")
        target.text = attributes.pop("text", target.text)
        target.attrib.update(attributes)
    return root


def add_shared_definitions(root, libraries, path):
    """Copies in the libraries' styles and whatever the drawing refers to, taking each id from the nearest library."""
    shared = {}
    definitions = ElementTree.Element(SVG + "defs")
    for library in reversed(libraries):
        shared |= by_id(library)
        definitions.extend(library.iter(SVG + "style"))
    root.insert(0, definitions)
    while missing := sorted(references(root) - by_id(root).keys()):
        if missing[0] not in shared:
            raise BuildError(f"{path}: nothing has the id {missing[0]}")
        definitions.append(shared[missing[0]])


def by_id(root):
    return {element.get("id"): element for element in root.iter() if "id" in element.attrib}


def references(root):
    found = set()
    for element in root.iter():
        if element.get("href", "").startswith("#"):
            found.add(element.get("href")[1:])
        found.update(URL_REFERENCE.findall(" ".join([element.text or "", *element.attrib.values()])))
    return found
