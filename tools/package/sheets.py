"""Packs pictures into a sheet."""

from PIL import Image

from cache import BuildError

LARGEST_SIDE = 4096
BORDER = 1  # Pixels of each frame's edge repeated around it, so that filtering never shows a neighbour.
WIDTH_STEP = 32


def pack(sheet, sizes):
    """Each frame's top left corner in the smallest sheet found for {name: (width, height)}."""
    boxes = [(name, width + 2 * BORDER, height + 2 * BORDER) for name, (width, height) in sizes.items()]
    boxes.sort(key=lambda box: (-box[2], -box[1], box[0]))
    widest = max(width for _, width, _ in boxes)
    layouts = [fill(boxes, width) for width in range(widest, LARGEST_SIDE + 1, WIDTH_STEP)]
    layouts = [(size, corners) for size, corners in layouts if size[1] <= LARGEST_SIDE]
    if not layouts:
        raise BuildError(f"the frames of {sheet} do not fit in {LARGEST_SIDE} x {LARGEST_SIDE} pixels")
    return min(layouts, key=lambda layout: (layout[0][0] * layout[0][1], max(layout[0])))[1]


def fill(boxes, sheet_width):
    """Puts each box in the highest gap that takes it, and splits what is left of that gap in two."""
    gaps = [(0, 0, sheet_width, sum(height for _, _, height in boxes))]
    corners = {}
    right = bottom = 0
    for name, width, height in boxes:
        gap = min(gap for gap in gaps if gap[2] >= width and gap[3] >= height)
        y, x, gap_width, gap_height = gap
        gaps.remove(gap)
        gaps += [(y, x + width, gap_width - width, height), (y + height, x, gap_width, gap_height - height)]
        corners[name] = (x + BORDER, y + BORDER)
        right, bottom = max(right, x + width), max(bottom, y + height)
    return (right, bottom), corners


def stored_size(frame):
    return frame.get("storedWidth", frame["width"]), frame.get("storedHeight", frame["height"])


def compose(frames, files):
    """The texture for the "frames" of a frame list."""
    right = max(frame["x"] + stored_size(frame)[0] for frame in frames.values())
    bottom = max(frame["y"] + stored_size(frame)[1] for frame in frames.values())
    sheet = Image.new("RGBA", (right + BORDER, bottom + BORDER))
    for name, frame in frames.items():
        with Image.open(files[name]) as full:
            picture = full.resize(stored_size(frame), Image.LANCZOS)
        # Each later copy covers all of the earlier ones but their outermost pixels.
        for dx, dy in ((-1, -1), (1, -1), (-1, 1), (1, 1), (-1, 0), (1, 0), (0, -1), (0, 1), (0, 0)):
            sheet.paste(picture, (frame["x"] + dx * BORDER, frame["y"] + dy * BORDER))
    return sheet
