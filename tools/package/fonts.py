"""The game's one typeface, whole because players type names, under both names that the game asks for."""

from pathlib import Path

from cache import BuildError

FOLDER = "fonts"
TYPEFACE = Path("/usr/share/fonts/truetype/dotgothic16/DotGothic16-Regular.ttf")
NAMES = ("PixelMplus12-Regular.ttf", "PixelMplus12-Bold.ttf")


def build(source, _cache):
    if not TYPEFACE.exists():
        raise BuildError(f"{TYPEFACE} is missing; install fonts-dotgothic16")
    notices = {f"{FOLDER}/{path.name}": path for path in sorted((source / FOLDER).glob("*.txt"))}
    return notices | {f"{FOLDER}/{name}": TYPEFACE for name in NAMES}
