#!/usr/bin/python3
"""Turns the sources in assets/ into the game's data package. assets/README.md describes both."""

import argparse
import filecmp
import os
import shutil
import sys
from pathlib import Path

import fonts
import pictures
import sounds
import tables
from cache import BuildError, Cache

# Each step is a function (source folder, cache) -> {path in the package: file that has the content}.
STEPS = (tables.build, fonts.build, pictures.build, sounds.build)


def synchronise(output, files):
    """Makes the folder hold exactly these files, touching only those that differ."""
    for path in sorted(output.rglob("*"), reverse=True):
        if path.is_dir():
            if not any(path.iterdir()):
                path.rmdir()
        elif path.relative_to(output).as_posix() not in files:
            path.unlink()
    for name, content in files.items():
        target = output / name
        if not (target.exists() and filecmp.cmp(content, target, shallow=False)):
            target.parent.mkdir(parents=True, exist_ok=True)
            shutil.copyfile(content, target)


def claim(output):
    """Refuses a folder of other things, since whatever is not part of the package is deleted."""
    if output.exists() and any(output.iterdir()) and not (output / fonts.FOLDER).is_dir():
        raise BuildError(f"{output} is neither empty nor a data package")
    (output / fonts.FOLDER).mkdir(parents=True, exist_ok=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--source", type=Path, required=True, help="the assets folder")
    parser.add_argument("--output", type=Path, required=True, help="the package; other files in it are removed")
    parser.add_argument("--cache", type=Path, required=True, help="MORROWKEEP_ASSET_CACHE overrides this")
    options = parser.parse_args()

    try:
        if not options.source.is_dir():
            raise BuildError(f"{options.source} is not a folder")
        claim(options.output)
        cache = Cache(Path(os.environ.get("MORROWKEEP_ASSET_CACHE") or options.cache))
        files = {}
        for step in STEPS:
            files |= step(options.source, cache)
        synchronise(options.output, files)
    except (BuildError, OSError) as error:
        sys.exit(f"error: {error}")


if __name__ == "__main__":
    main()
