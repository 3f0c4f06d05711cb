"""The art step, run on a small content folder of its own."""
import json
import shutil
import sys
import tempfile
import unittest
from pathlib import Path
from unittest import mock

from PIL import Image

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "content"))
from steps import art

PANEL = ('<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20" data-density="0.5" '
         'data-pivot="0.5 0" data-border="1 2 3 4"/>')
BALLS = """from kit import *
from _paint import PAINT
chain("ball", [lambda: circle(300, -40, 5, PAINT, flat=True)])
"""


class ArtStepTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.enterContext(mock.patch.object(art, "STORE", self.folder / "cache"))
        self.art = self.folder / "art"
        self.sprites = self.folder / "out" / "sprites"
        shutil.copytree(ROOT / "content" / "art" / "kit", self.art / "kit")
        self.write("ui/panel.svg", PANEL)
        self.write("items/balls.py", BALLS)
        self.write("items/_paint.py", 'PAINT = "#ff0000"')

    def write(self, name, text):
        (self.art / name).parent.mkdir(exist_ok=True)
        (self.art / name).write_text(text)

    def build(self):
        art.build(self.folder, self.folder / "out")
        return json.loads((self.folder / "out" / "sprites.json").read_text())

    def middle_of_ball(self):
        with Image.open(self.sprites / "ball_01.png") as image:
            return image.getpixel((image.width // 2, image.height // 2))

    def test_index_is_in_units_and_pictures_are_at_their_density(self):
        self.assertEqual(self.build()["panel"],
                         {"size": [40, 20], "pivot": [0.5, 0], "border": [1, 2, 3, 4], "group": "ui"})
        with Image.open(self.sprites / "panel.png") as image:
            self.assertEqual(image.size, (20, 10))

    def test_editing_a_shared_module_redraws_its_users(self):
        self.build()
        self.assertEqual(self.middle_of_ball(), (255, 0, 0, 255))
        self.write("items/_paint.py", 'PAINT = "#0000ff"')
        self.build()
        self.assertEqual(self.middle_of_ball(), (0, 0, 255, 255))

    def test_a_fresh_output_folder_is_filled_from_the_cache(self):
        self.build()
        shutil.rmtree(self.folder / "out")
        with mock.patch.object(art.subprocess, "run", side_effect=AssertionError("redone")):
            self.build()
        self.assertEqual(self.middle_of_ball(), (255, 0, 0, 255))

    def test_a_removed_source_takes_its_picture_along(self):
        self.build()
        (self.art / "ui" / "panel.svg").unlink()
        self.assertNotIn("panel", self.build())
        self.assertFalse((self.sprites / "panel.png").exists())

    def test_a_name_used_twice_stops_the_build(self):
        self.write("ui/ball_01.svg", PANEL)
        with self.assertRaisesRegex(SystemExit, "ball_01 is defined by .*balls.py and by .*svg"):
            self.build()


if __name__ == "__main__":
    unittest.main()
