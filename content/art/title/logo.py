"""The logo and the application's icon."""
from kit import *

from _bluebird import bluebird

STROKE = 17
# Each letter as one brush stroke, with its place on the arch and its tilt.
LETTERS = [
    ("M0 -27A25 27 0 1 0 0.01 -27Z", 46, 76, -8),
    ("M-8 18V-17M-8 -3Q-5 -19 11 -17", 100, 80, -5),
    ("M-14 -17L0 18L14 -17", 141, 77, -2),
    ("M15 -17V18M15 0A15.5 17.5 0 1 0 15 0.1", 187, 77, 2),
    ("M-3 -38V8Q-3 19 6 18", 227, 79, 5),
    ("M-15 1H15C16 -23 -17 -23 -16 1C-15 20 4 21 13 14", 265, 85, 8),
]


def lettering(paint, drop=0):
    for stroke, x, y, tilt in LETTERS:
        with at(x, y + drop, rot=tilt):
            paint(stroke)


def sprig(x, y, rot):
    with at(x, y, rot=rot):
        for angle, length in [(-42, 24), (40, 22), (0, 32)]:
            leaf(0, 0, length, angle, GREEN if angle else LIME)


@sprite("title_logo", 930, 420, box=(310, 140), line=1.2, density=1.2)
def logo():
    sprig(26, 102, -128)
    sprig(280, 62, 32)
    sprig(124, 56, 12)
    lettering(lambda d: line(d, TEAL.line, STROKE + 19), drop=5)
    lettering(lambda d: line(d, TEAL.line, STROKE + 19))
    lettering(lambda d: line(d, TEAL, STROKE + 15))
    lettering(lambda d: line(d, CREAM, STROKE + 7))
    lettering(lambda d: line(d, ORANGE.line, STROKE + 2))
    lettering(lambda d: line(d, ORANGE, STROKE - 0.5))
    lettering(lambda d: line(d, GOLD, STROKE - 4), drop=-1.6)
    lettering(lambda d: line(d, YELLOW.light, 3.2), drop=-3.6)
    flower(24, 104, 10, PINK)
    flower(38, 114, 7, WHITE)
    flower(282, 62, 8, WHITE)
    with at(22, 0, scale=0.46):
        bluebird()
    sparkle(176, 36, 6)
    sparkle(298, 104, 4)


@sprite("app_icon", 256, 256, box=(100, 100), density=2)
def icon():
    with inside(rect(2, 2, 96, 96, SKY, r=22, to=CREAM, flat=True)):
        ellipse(14, 78, 44, 18, MINT.dark, flat=True)
        ellipse(92, 80, 44, 18, GREEN, flat=True)
        rect(0, 76, 100, 24, WATER, r=0, to=TEAL, flat=True)
    ring(50, 62, 22, 21, TEAL.deep)
    ring(50, 62, 22, 14, GOLD)
    with at(24, -3, scale=0.5):
        bluebird()
    flower(27, 80, 9, PINK)


item("title_bluebird", bluebird, fit=96, ground=False, size=200)
