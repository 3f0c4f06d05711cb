"""The tour's contact sheets show the game, not the bars that a wide window puts beside it."""
import importlib.machinery
import importlib.util
import tempfile
import unittest
from pathlib import Path

from PIL import Image, ImageDraw

ROOT = Path(__file__).resolve().parents[2]
loader = importlib.machinery.SourceFileLoader("tour", str(ROOT / "tools" / "tour"))
tour = importlib.util.module_from_spec(importlib.util.spec_from_loader("tour", loader))
loader.exec_module(tour)

BAR, GAME = (28, 58, 64), (120, 200, 90)


def shot(size, column):
    """A window of bars with the game's column in it: a meadow crossed by a path of the bars' colour."""
    image = Image.new("RGB", size, BAR)
    pen = ImageDraw.Draw(image)
    pen.rectangle((column[0], 0, column[1] - 1, size[1] - 1), GAME)
    pen.line((column[0], size[1] - 1, column[1] - 1, 0), BAR, 5)
    return image


class TourSheetTest(unittest.TestCase):
    def sheet(self, *shots):
        with tempfile.TemporaryDirectory() as folder:
            paths = []
            for number, image in enumerate(shots):
                paths.append(Path(folder) / f"{number}.png")
                image.save(paths[-1])
            return tour.sheet_of(paths)

    def test_a_landscape_shot_is_cut_to_the_game(self):
        sheet = self.sheet(shot((1280, 800), (340, 940)), shot((1280, 800), (340, 940)))
        tile_height = 800 * tour.TILE_WIDTH // 600
        self.assertEqual(sheet.height, tile_height + tour.CAPTION)
        for x in (2, tour.TILE_WIDTH - 3):
            self.assertEqual(sheet.getpixel((x, tour.CAPTION + tile_height // 4)), GAME)

    def test_shots_of_one_sheet_keep_one_scale(self):
        # A popup's backdrop may reach further than the town does: both tiles take the wider column.
        sheet = self.sheet(shot((1280, 800), (340, 940)), shot((1280, 800), (300, 980)))
        self.assertEqual(sheet.height, 800 * tour.TILE_WIDTH // 680 + tour.CAPTION)

    def test_a_portrait_shot_stays_whole(self):
        self.assertEqual(tour.column_of(shot((540, 960), (0, 540))), (0, 540))
        # A bar is a whole side of one colour, which the game's own paint is not.
        image = shot((540, 960), (0, 540))
        ImageDraw.Draw(image).rectangle((0, 0, 539, 400), BAR)
        self.assertEqual(tour.column_of(image), (0, 540))


if __name__ == "__main__":
    unittest.main()
