"""Cleaning things, upright in the item box, shared by their chains and the kits that hold them."""
from kit import *


def bubbles(points, r=5):
    for index, (x, y) in enumerate(points):
        size = r * (1, 0.65, 0.8)[index % 3]
        with faded(1):
            circle(x, y, size, GLASS, shade=0, line=SKY.dark)
        dot(x - size * 0.3, y - size * 0.3, size * 0.3, "#ffffff")


def foam(x, y, rx, ry):
    cloud(x, y, rx, ry, WHITE, puffs=9, line=SKY.deep)


def sponge():
    with turn(-14):
        rect(16, 38, 68, 34, YELLOW, r=9)
        rect(16, 28, 68, 14, FOREST, r=6)
        for x, y, r in ((28, 54, 3.6), (42, 62, 2.6), (54, 52, 3), (70, 60, 4), (41, 49, 1.8)):
            dot(x, y, r, GOLD.dark)


def duster():
    tube("M50 52V102", 6, WOOD)
    tube("M50 86V102", 8.5, PURPLE)
    for count, reach, colour in ((4, 1, LILAC), (3, 0.75, PINK)):
        for _ in around(50, 60, count, -32, 64):
            with at(0, -30 * reach, scale=reach):
                cloud(0, 0, 9.5, 28, colour, puffs=12)
                line("M0 24V-16", colour.light, 1.6)
    rect(42, 54, 16, 11, GOLD)


def broom():
    tube("M50 -6V56", 6.5, WOOD)
    path("M42 52H58Q72 70 74 98Q50 104 26 98Q28 70 42 52Z", STRAW.mix(YELLOW, 0.4))
    line("M38 76L35 96M46 76L45 98M54 76L55 98M62 76L65 96", STRAW.deep, 1.4)
    tube("M35 67Q50 71 65 67", 4, RED)
    rect(42, 48, 16, 8, RED)


def mop():
    tube("M50 -6V60", 6.5, TEAL)
    for spread in (26, 16, 6):
        for _ in mirrored():
            tube(f"M50 62Q{50 - spread} 66 {50 - spread} 84T{46 - spread * 1.1} {101 - spread * 0.2}",
                 8, WHITE)
    path("M36 68Q36 52 50 52Q64 52 64 68Z", RED)


def spray(colour=LIME):
    tube("M40 24Q40 34 33 39", 4, RED)
    sym("M50 30H57C57 46 71 50 71 66V84Q71 92 63 92H50", colour)
    rect(42, 26, 16, 9, WHITE)
    path("M28 12H56Q68 14 68 27H44L28 22Z", WHITE)
    rect(22, 11, 8, 12, RED)
    rect(36, 60, 28, 23, WHITE, r=7, shade=0, line=0.7)
    star(50, 71.5, 10, SKY, points=4, inner=0.4)


def squeezy_bottle(colour=GOLD):
    rect(46, 4, 8, 10, RED)
    rect(41, 12, 18, 11, RED)
    sym("M50 22H58C72 28 70 42 66 52C64 60 72 70 71 84Q70 92 62 92H50", colour)
    circle(50, 70, 14, WHITE, line=0.7)
    ring(50, 70, 8, 1.4, SKY, flat=True)
    shine("M40 32Q36 38 39 48")


def bucket(colour=BLUE, contents=None):
    tube("M21 44C18 4 82 4 79 44", 3.5, STEEL)
    ellipse(50, 44, 30, 8, colour.deep, shade=0)
    if contents:
        contents()
    path("M20 44Q50 58 80 44L73 85Q50 95 27 85Z", colour)
    tube("M20 45Q50 58 80 45", 5, colour.mix(colour.light))
    shine("M30 60L33 79", alpha=0.55)


def castor(x, y, r=6):
    circle(x, y, r, CHARCOAL)
    dot(x, y, r * 0.42, SILVER)
