"""The currencies, as the board, the HUD and the shop all draw them."""
from .palette import *
from .parts import cylinder, gem
from .shapes import *

DIAMOND = Colour("#ff6fb5")
ENERGY = Colour("#35c4ff")
EXPERIENCE = Colour("#a877f5")


def bolt(x, y, r, colour=ENERGY, rot=0):
    with at(x, y, rot, r / 10):
        poly("-2.4 -10 5.4 -10 2.4 -3 7.6 -3 -3.4 11 -1.2 2.2 -6.8 2.2", colour, r=1)
        shine("M-1.2 -7.6L-3.8 -.2", 1.1)


def xp_star(x, y, r, colour=EXPERIENCE, rot=0):
    with at(x, y, rot, r / 10):
        star(0, 0, 10, colour, inner=0.56)
        star(-0.2, -0.2, 5.6, colour.light, inner=0.56, flat=True)
        dot(-2, -2.4, 0.9, "#ffffff")


def diamond(x, y, r, rot=0):
    gem(x, y, r, DIAMOND, rot)


def coin_stack(x, floor, r, count):
    thickness = r * 0.36
    for level in range(1, count + 1):
        centre, top = x + r * 0.07 * (level % 3 - 1), floor - level * thickness
        cylinder(centre, top, r, thickness, GOLD.mix(GOLD.dark, 0.4), GOLD.mix(YELLOW), r * 0.42)
    ellipse(centre, top, r * 0.66, r * 0.25, GOLD.mix(GOLD.dark, 0.5), flat=True)


def heap(piece, x, floor, r, rows):
    """Coins or diamonds piled up; `rows` gives how many lie in each, top row first."""
    for row, count in enumerate(rows):
        y = floor - (len(rows) - 1 - row) * r * 0.95
        for index in range(count):
            tilt = (index * 37 + row * 53) % 60 - 30
            piece(x + (index - (count - 1) / 2) * r * 1.55, y + tilt * r / 200, r, rot=tilt)


def open_chest(contents, colour=WOOD, trim=GOLD):
    with inside(path("M15 56L10 24Q10 10 26 10H74Q90 10 90 24L85 56Z", trim)):
        rect(18, 17, 64, 44, colour.deep, r=9, line=0.7, shade=0)
    glow(50, 44, 36)
    contents()
    rect(12, 58, 76, 32, colour, r=4)
    line("M16 71H84M16 81H84", colour.deep, 1.3, 0.6)
    for _ in mirrored():
        rect(19, 58, 9, 32, trim, r=1)
    rect(8, 55, 84, 8, trim, r=3)
    path("M41 55H59V68Q59 75 50 78Q41 75 41 68Z", trim)
    dot(50, 65, 3, trim.line)
    line("M50 66V71", trim.line, 2.4)


def cauldron(contents, colour=CHARCOAL):
    contents()
    for _ in mirrored():
        rect(26, 82, 11, 11, colour, r=4)
        ring(14, 60, 6, 3, GOLD)
    sym("M50 46H78C94 62 84 89 50 89", colour)
    shine("M25 60Q22 70 29 77", alpha=0.45)
    tube("M20 47Q50 53 80 47", 8, colour.mix(STEEL, 0.3))
