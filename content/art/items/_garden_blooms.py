"""Flower heads of the flower garden, shared by the plants and the labels of their pouches.

Each fills the item box, and is placed with put().
"""
from kit import *

SAGE = Colour("#8cc7b0")
VIOLET = Colour("#7d62dd")


def lily():
    for start in (60, 0):
        for _ in around(50, 50, 3, start):
            sym("M0 0C18 -12 14 -30 0 -48", WHITE, axis=0)
            line("M0 -6V-26", PINK, 4)
    for _ in around(50, 50, 5, 20):
        line("M0 0V-13", LIME.dark, 2)
        dot(0, -14, 3.4, ORANGE)


def iris():
    for _ in mirrored():
        ellipse(37, 32, 11, 22, LILAC, rot=-22)
    sym("M50 4C68 16 64 40 50 54", LILAC)
    for _ in mirrored():
        path("M50 52C30 34 0 50 6 78C26 82 32 62 50 52Z", VIOLET)
        line("M42 51Q30 50 23 58", YELLOW, 4)
    sym("M50 50C74 62 70 86 50 94", VIOLET)
    drop(50, 69, 5.5, YELLOW, flat=True)


def hydrangea(colour=SKY):
    cloud(50, 50, 44, 41, colour.dark, puffs=11)
    for index, (x, y) in enumerate(scatter(50, 50, 37, 34, 13)):
        tone = colour.light if index % 2 else colour
        with union(tone, shade=0, line=0.45):
            for _ in around(x, y, 4, index * 23):
                circle(0, -6, 5.6)
        dot(x, y, 2.4, WHITE)


def eucalyptus():
    tube("M50 98V16", 4, BRICK)
    for y, r in ((74, 14), (47, 12), (24, 9)):
        for _ in mirrored():
            ellipse(48 - r, y, r * 1.1, r * 0.9, SAGE, rot=25)
    circle(50, 9, 7, SAGE.light)


def pink_rose():
    rose(50, 50, 42, PINK)


def tulip_head(colour=RED):
    tulip(50, 52, 40, colour)


def sunflower():
    for start, colour in ((18, GOLD.dark), (0, YELLOW)):
        for _ in around(50, 50, 10, start):
            sym("M0 -14C12 -24 8 -40 0 -48", colour, axis=0, line=0.6, shade=0.5)
    circle(50, 50, 21, SOIL)
    dots(scatter(50, 50, 16, 16, 12), 1.8, WOOD)


def hibiscus(colour=CORAL):
    for _ in around(50, 50, 5):
        blob("0 4 -28 -30 -10 -48 10 -46 26 -32", colour)
    star(50, 50, 22, WINE, inner=0.42, flat=True)
    tube("M50 50Q56 34 70 26", 4, CREAM)
    for x, y in ((66, 22), (74, 21), (74, 29)):
        circle(x, y, 3.6, YELLOW, line=0.5)


def pumpkin(colour=ORANGE):
    tube("M50 30Q49 18 58 14", 8, FOREST)
    for _ in mirrored():
        ellipse(27, 56, 21, 28, colour)
    for _ in mirrored():
        ellipse(38, 57, 17, 30, colour, line=0.6)
    ellipse(50, 58, 13, 30, colour, line=0.6)


def jack_o_lantern():
    pumpkin()
    light = {"shade": 0, "line": SOIL, "r": 0.6}
    for _ in mirrored():
        poly("25 55 42 55 34 41", YELLOW, **light)
    poly("23 63 40 66 44 71 50 66 77 63 66 78 58 79 55 75 51 80 34 78", YELLOW, **light)


def poinsettia(colour=RED):
    for _ in around(50, 50, 5, 36):
        leaf(0, 0, 49, 0, FOREST, 0.28)
    for _ in around(50, 50, 5):
        leaf(0, 0, 46, 0, colour.dark, 0.3)
    for _ in around(50, 50, 5, 36):
        leaf(0, 0, 32, 0, colour, 0.32)
    dots("46 48 54 48 50 55", 4, YELLOW)


def mound(rx=26, colour=SOIL):
    """Earth for a plant to stand in, from y = 78 down."""
    sym(f"M50 75Q{50 + rx * 0.7} 75 {50 + rx} 88Q{50 + rx * 0.6} 93 50 93", colour)
    dots([(50 - rx * 0.4, 85), (50 + rx * 0.1, 88), (50 + rx * 0.45, 84)], 1.6, colour.light)


def stem(x, y, colour=GREEN, width=4):
    """A stem from the mound up to (x, y)."""
    root = 50 + (x - 50) * 0.35
    tube(f"M{root} 82Q{root} {(82 + y) / 2} {x} {y}", width, colour)


def leaves(y, length, angles, colour=GREEN, width=0.36):
    for angle in angles:
        leaf(50, y, length, angle, colour, width)
