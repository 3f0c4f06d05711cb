"""Hand tools and fixings, upright in the item box, shared by their chains and the toolboxes."""
from kit import *


def screwdriver(colour=GOLD):
    tube("M50 16V56", 6, SILVER)
    poly("46 2 54 2 56 16 50 22 44 16", SILVER)
    sym("M50 52H59Q55 59 60 65V88Q60 96 50 96", colour)
    line("M46 69V88M54 69V88", colour.deep, 2.2)


def spanner():
    sym("M50 26H57L59 4C76 12 74 34 57 42V74C70 80 64 99 50 99", SILVER)
    line("M50 46V68", STEEL.dark, 3.4)
    star(50, 86, 6, IRON, points=3, inner=1, flat=True)


def pliers(colour=BLUE):
    for flip in mirrored():
        tube("M46 50C34 62 32 78 37 94", 9, colour)
        path("M54 52L58 40L47 28L46 6C34 12 32 30 38 42Z", SILVER if flip else STEEL)
    circle(50, 42, 9, SILVER)
    dot(50, 42, 3, IRON)


def hammer():
    rect(44.5, 20, 11, 72, WOOD, r=4)
    rect(43, 64, 14, 32, RED, r=6)
    path("M32 12H58Q78 12 86 34Q72 25 59 28V32H41V28H32Z", STEEL)
    rect(20, 8, 14, 24, SILVER, r=4)


def saw():
    teeth = "l-3 6.5l-4 -5.9" * 9
    path(f"M4 44L68 34L70 54{teeth}Z", SILVER)
    shine("M12 47L52 41", 2)
    path("M62 32Q76 26 92 30Q88 36 94 46Q98 58 92 66Q78 62 66 62Q58 48 62 32Z", WOOD)
    ellipse(80, 46, 5, 10, WOOD.line, rot=-10, flat=True)
    dots("67 40 68 53", 2, YELLOW)


def screw(colour=SILVER):
    sym("M50 28H58V72L50 92", colour)
    for y in (40, 50, 60, 70):
        tube(f"M40 {y + 3}L60 {y - 2}", 3.4, colour)
    path("M28 28Q28 10 46 9V18H54V9Q72 10 72 28Q50 34 28 28Z", colour)


def nut(x, y, r, colour=BRASS):
    star(x, y, r, colour, points=3, inner=1, rot=15)
    circle(x, y, r * 0.46, colour.line, flat=True, line=colour.light)


def hex_bolt(colour=STEEL):
    rect(40, 26, 20, 62, colour, r=4)
    line("M41 52l18 -3M41 60l18 -3M41 68l18 -3M41 76l18 -3M41 84l18 -3", colour.deep, 2)
    rect(28, 12, 44, 18, colour, r=4)
    line("M40 14V28M60 14V28", colour.deep, 1.5)


def paintbrush(paint=TEAL):
    sym("M50 2Q59 2 58 14Q55 30 58 36Q70 40 70 50H50", WOOD)
    dot(50, 11, 2.5, WOOD.line)
    rect(30, 58, 40, 32, CREAM)
    line("M38 62V74M46 62V74M54 62V74M62 62V74", SAND.deep, 1.3)
    path("M29 76q6 -8 11 -1t10 0t11 -1t10 0V88Q71 94 64 94H36Q29 94 29 88Z", paint)
    rect(28, 48, 44, 13, SILVER)
