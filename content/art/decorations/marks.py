"""The marks of decoration slots, in the town and in the change popup."""
from kit import *


def twinkle():
    glow(40, 44, 38, YELLOW)
    star(40, 46, 27, GOLD, points=4, inner=.4)
    star(40, 46, 13, WHITE, points=4, inner=.4, flat=True)
    star(65, 20, 11, YELLOW, points=4, inner=.4)


def bare_lawn():
    poly("50 34 96 58 96 66 50 90 4 66 4 58", SOIL, r=4)
    poly("50 32 96 56 50 80 4 56", LIME, r=5)
    for x, y in ((34, 58), (56, 50), (60, 66)):
        line(f"M{x - 5} {y - 7}L{x - 1} {y}M{x} {y - 10}V{y}M{x + 5} {y - 7}L{x + 1} {y}", GREEN.dark, 2.2)


sprite("decoration_sparkle", 80, 110, twinkle, pivot=(.5, 0), density=1.5)
item("decoration_none", bare_lawn, fit=80, ground=False)
