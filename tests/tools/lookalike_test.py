"""The content check's eye for one drawing used twice, scaled or recoloured."""
import sys
import unittest
from pathlib import Path

from PIL import Image, ImageDraw

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools" / "content"))
from checks.items import lookalikes

SIDE = 140


def drawing(body, trim, shape="can"):
    """A small item: a body with an outline, a handle and a band, or a star, on a soft shadow."""
    image = Image.new("RGBA", (SIDE, SIDE))
    pen = ImageDraw.Draw(image)
    pen.ellipse((30, 112, 110, 126), (0, 0, 0, 60))

    if shape == "can":
        pen.rounded_rectangle((38, 46, 102, 110), 12, body, (40, 30, 20, 255), 4)
        pen.arc((50, 20, 90, 70), 180, 360, trim, 7)
        pen.polygon((38, 60, 12, 30, 20, 24, 40, 50), trim, (40, 30, 20, 255))
        pen.rectangle((40, 80, 100, 90), trim)
    else:
        pen.polygon((70, 14, 84, 56, 126, 60, 92, 84, 104, 124, 70, 100, 36, 124, 48, 84, 14, 60, 56, 56),
                    body, (40, 30, 20, 255), 4)
        pen.ellipse((60, 60, 80, 80), trim)
    return image


def shrunk(image, share):
    smaller = image.resize([round(side * share) for side in image.size], Image.LANCZOS)
    framed = Image.new("RGBA", image.size)
    framed.alpha_composite(smaller, ((image.width - smaller.width) // 2, image.height - smaller.height))
    return framed


class LookalikeTest(unittest.TestCase):
    def test_a_drawing_scaled_or_recoloured_is_the_same_picture(self):
        can = drawing((40, 150, 140, 255), (230, 190, 40, 255))
        for name, copy in (("recoloured", drawing((200, 60, 60, 255), (60, 60, 200, 255))),
                           ("smaller", shrunk(can, 0.75))):
            with self.subTest(name):
                self.assertEqual(lookalikes({"can": can, name: copy}), [("can", name)])

    def test_different_drawings_pass(self):
        pictures = {
            "can": drawing((40, 150, 140, 255), (230, 190, 40, 255)),
            "star": drawing((40, 150, 140, 255), (230, 190, 40, 255), "star"),
        }
        self.assertEqual(lookalikes(pictures), [])


if __name__ == "__main__":
    unittest.main()
