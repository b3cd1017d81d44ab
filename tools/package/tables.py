"""The tables and property lists, which go into the package as they are."""

FOLDERS = ("data", "animation_data", "particle")


def build(source, _cache):
    return {
        path.relative_to(source).as_posix(): path
        for folder in FOLDERS
        for path in sorted((source / folder).glob("*"))
        if path.suffix in (".csv", ".plist")
    }
