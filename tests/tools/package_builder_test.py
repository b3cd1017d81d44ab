"""Runs the package builder on small source folders."""

import os
import plistlib
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from PIL import Image

BUILDER = Path(__file__).resolve().parents[2] / "tools" / "package" / "build.py"
RED, LIME, BLUE = (255, 0, 0, 255), (0, 255, 0, 255), (0, 0, 255, 255)


def block(colour):
    return f'<rect id="block" width="100%" height="100%" fill="{colour}"/>'


class PackageBuilderTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.output = self.root / "package"

    def write(self, name, text):
        path = self.root / "assets" / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)
        return path

    def draw(self, name, body, size=(8, 6)):
        svg = f'<svg xmlns="http://www.w3.org/2000/svg" width="{size[0]}" height="{size[1]}">{body}</svg>'
        return self.write(f"images/{name}.svg", svg)

    def run_builder(self):
        command = [sys.executable, "-B", BUILDER, "--source", "assets", "--output", self.output, "--cache", "cache"]
        environment = os.environ | {"MORROWKEEP_ASSET_CACHE": ""}
        return subprocess.run(command, cwd=self.root, env=environment, capture_output=True, text=True)

    def build(self):
        done = self.run_builder()
        self.assertEqual(done.returncode, 0, done.stderr)

    def frames(self, sheet):
        """Each frame's size, and the colours in it and in the border around it."""
        listing = plistlib.loads((self.output / "images" / f"{sheet}.plist").read_bytes())
        result = {}
        with Image.open(self.output / "images" / listing["texture"]) as texture:
            for name, frame in listing["frames"].items():
                x, y, width, height = (frame[key] for key in ("x", "y", "width", "height"))
                bordered = texture.convert("RGBA").crop((x - 1, y - 1, x + width + 1, y + height + 1))
                result[name] = ((width, height), set(bordered.getdata()))
        return result

    def test_frames_keep_their_size_and_touch_no_neighbour(self):
        variants = '<metadata><frame name="a.png"/><frame name="b.png"><set id="block" fill="lime"/></frame></metadata>'
        self.draw("sheet/two", variants + block("red"))
        self.draw("sheet/deeper/c", block("blue"), (30, 11))
        self.build()
        expected = {"a.png": ((8, 6), {RED}), "b.png": ((8, 6), {LIME}), "c.png": ((30, 11), {BLUE})}
        self.assertEqual(self.frames("sheet"), expected)

    def test_less_detail_shrinks_the_texture_but_not_the_frame(self):
        self.write("images/sheet/soft.svg", '<svg width="40" height="20" data-detail=".5"/>')
        self.build()
        frame = plistlib.loads((self.output / "images/sheet.plist").read_bytes())["frames"]["soft.png"]
        self.assertEqual(frame, {"x": 1, "y": 1, "width": 40, "height": 20, "storedWidth": 20, "storedHeight": 10})
        with Image.open(self.output / "images/sheet.png") as texture:
            self.assertEqual(texture.size, (22, 12))

    def test_a_change_reaches_whatever_uses_it_and_stale_files_go(self):
        self.draw("_shared", block("red"))
        self.draw("first/user", '<use href="#block"/>')
        self.draw("second/copy", '<image href="user.png" width="8" height="6"/>')
        lone = self.draw("lone", block("red"))
        self.build()
        self.assertTrue((self.output / "images/lone.png").exists())

        self.draw("first/_nearer", block("blue"))
        lone.unlink()
        self.build()
        self.assertEqual(self.frames("second"), {"copy.png": ((8, 6), {BLUE})})
        self.assertFalse((self.output / "images/lone.png").exists())

    def test_faulty_sources_are_named(self):
        self.draw("first/fine", block("red"))
        faults = {
            "comes from both": lambda: self.draw("second/fine", block("red")),
            "nothing has the id gone": lambda: self.draw("first/bad", '<use href="#gone"/>'),
            "contains itself": lambda: self.draw("first/bad", '<image href="bad.png"/>'),
            "Bar 1": lambda: self.write("sounds/bad.abc", "X:1\nM:4/4\nL:1/4\nK:C\nCDEF|CDEFG|CDEF|\n"),
        }
        for complaint, commit in faults.items():
            with self.subTest(complaint):
                source = commit()
                done = self.run_builder()
                source.unlink()
                self.assertNotEqual(done.returncode, 0)
                self.assertIn(complaint, done.stderr)
                self.assertIn(source.name, done.stderr)

    def test_a_folder_of_other_things_is_never_emptied(self):
        self.draw("lone", block("red"))
        self.output.mkdir()
        (self.output / "letter.txt").write_text("keep me")
        self.assertNotEqual(self.run_builder().returncode, 0)
        self.assertTrue((self.output / "letter.txt").exists())


if __name__ == "__main__":
    unittest.main()
