"""What a popup wears on its corner during a holiday."""

from kit import *


def egg(x, y, rot, colour, band):
    with at(x, y, rot=rot):
        with inside(path("M0 -26C14 -26 21 -4 21 6C21 20 11 27 0 27C-11 27 -21 20 -21 6C-21 -4 -14 -26 0 -26Z", colour)):
            line("M-24 2L-12 -5L0 2L12 -5L24 2", band, width=5)
            dots("-10 14 0 17 10 14", 2.6, WHITE)


def easter():
    for lean in (-100, -60, -15, 70, 105):
        leaf(50, 70, 46, lean, GREEN)
    egg(34, 50, -18, PINK, WHITE)
    egg(66, 54, 16, SKY, YELLOW)
    flower(48, 78, 14, WHITE)


def halloween():
    leaf(54, 30, 34, 75, FOREST)
    tube("M50 32Q48 20 56 14", 7, FOREST)
    for x, radius in ((30, 20), (70, 20), (50, 22)):
        ellipse(x, 58, radius, 29, ORANGE)
    for _ in mirrored():
        poly("30 56 38 42 45 56", INK, flat=True)
    poly("28 64 41 68 45 64 50 69 55 64 59 68 72 64 62 79 38 79", INK, flat=True)


def christmas():
    for lean in (-115, -60, 0, 60, 115):
        leaf(50, 46, 44, lean, FOREST)
    with at(50, 42, rot=-10):
        circle(0, 44, 6, BRASS)
        sym("M0 2C14 2 15 20 18 30C20 36 25 37 25 42H0", GOLD, axis=0)
    bow(50, 40, 22, RED)


def thanksgiving():
    for lean, colour in ((-120, RED), (-65, ORANGE), (-10, GOLD), (50, RED), (110, ORANGE)):
        leaf(50, 54, 46, lean, colour, width=0.44)
    for x, y, lean in ((40, 62, 20), (62, 64, -22)):
        with at(x, y, rot=lean):
            ellipse(0, 6, 10, 14, WOOD)
            path("M-13 0C-13 -16 13 -16 13 0Z", BROWN)


for drawing in (easter, halloween, christmas, thanksgiving):
    item(f"ui_trimming_{drawing.__name__}", drawing, fit=94, ground=False, size=180)
