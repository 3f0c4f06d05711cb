"""Small parts shared by the woodland, farm, winter and lemon pictures."""
from kit import *

LEMON = Colour("#ffe03d")


def mound(colour=SOIL, half_width=26):
    path(f"M{50 - half_width} 88Q50 66 {50 + half_width} 88Q50 94 {50 - half_width} 88Z", colour)


def eye(x, y, r=2.4):
    dot(x, y, r)
    dot(x - r * 0.3, y - r * 0.35, r * 0.36, WHITE)


def wheel(x, y, r, colour=BROWN, hub=GOLD):
    for _ in around(x, y, 6):
        tube(f"M0 0V{-r}", r * 0.16, Colour(colour).light)
    ring(x, y, r, r * 0.3, colour)
    circle(x, y, r * 0.25, hub)


def bubbles(points, r=4):
    for index, (x, y) in enumerate(points):
        size = r * (1, 0.65, 0.85)[index % 3]
        circle(x, y, size, GLASS, line=SKY.deep, shade=0)
        dot(x - size * 0.3, y - size * 0.3, size * 0.3, "#ffffff")


def steam(x, y):
    for offset in (-8, 7):
        tube(f"M{x + offset} {y}c-6 -6 5 -9 0 -16", 3, WHITE, line=SILVER.deep)


def plate(y=84, rx=42, colour=WHITE):
    ellipse(50, y, rx, rx * 0.2, colour)


def cake_stand(colour=GOLD, rx=40):
    sym("M50 80H55Q55 89 68 93H50", colour)
    ellipse(50, 80, rx, 6, colour)


def icing(x, y, rx, colour=WHITE, drips=5):
    """The top of a round cake, running over its edge."""
    with union(colour):
        ellipse(x, y, rx, rx * 0.3)
        for index in range(drips):
            across = (index + 0.5) / drips * 2 - 1
            edge = rx * 0.3 * (1 - across ** 2) ** 0.5
            width = 2 * rx / drips
            rect(x + across * rx - width / 2, y - 1, width, edge + 6 + index % 2 * 4, r=width)


def cupcake(case=RED, cream=WHITE):
    """Its topping goes at (50, 24)."""
    poly("25 58 75 58 67 90 33 90", case, r=3)
    line("M35 64L40 86M50 64V86M65 64L60 86", Colour(case).deep, 1.6, 0.6)
    cloud(50, 53, 32, 13, cream, puffs=9)
    ellipse(50, 41, 22, 9, cream)
    path("M36 33Q38 25 47 23Q52 21 53 17Q66 24 64 33Q50 39 36 33Z", cream)


def tree_crown(x, y, rx, ry, colour=GREEN):
    colour = Colour(colour)
    cloud(x, y, rx, ry, colour.dark, puffs=10)
    cloud(x - rx * 0.12, y - ry * 0.16, rx * 0.78, ry * 0.72, colour, puffs=8, line=0)
    cloud(x - rx * 0.3, y - ry * 0.42, rx * 0.36, ry * 0.3, colour.mix(LIME, 0.7), puffs=6, flat=True)


def trunk(half_width, top=45, colour=BROWN):
    side = 50 + half_width
    sym(f"M50 {top + 8}L{side + 2} {top - 4}L{side + 9} {top}Q{side - 1} {top + 12} {side} 72"
        f"Q{side} 84 {side + 8} 89Q{side} 92 50 89", colour)
    line(f"M49 {top + 20}Q47 76 49 83", Colour(colour).deep, 1.3, 0.7)


def holly_leaf(x, y, length, rot=0, colour=FOREST):
    with at(x, y, rot, length / 40):
        sym("M0 0Q4 -6 12 -7Q8 -14 14 -19Q7 -22 10 -31Q3 -31 0 -40", colour, axis=0)
        line("M0 -3V-31", Colour(colour).light, 1.8)


def holly(x, y, size):
    for rot in (-75, 75):
        holly_leaf(x, y, size, rot)
    for dx, dy in ((0, -0.14), (-0.14, 0.06), (0.14, 0.06)):
        circle(x + dx * size, y + dy * size, size * 0.17, RED)


def bell(x, y, r, colour=GOLD, rot=0):
    """A bell hanging from (x, y)."""
    with at(x, y, rot, r / 10):
        circle(0, 18, 3, Colour(colour).deep)
        sym("M0 0C9 0 6 11 11 16Q6 18.5 0 18.5", colour, axis=0)


def lemon(x, y, r, rot=-25):
    with at(x, y, rot, r / 10):
        sym("M0 -8.4C5 -8.4 8 -5 9.5 -2.4C13 -2 13 2 9.5 2.4C8 5 5 8.4 0 8.4", LEMON, axis=0)
        shine("M-6 -3Q-4 -5.4 -1 -5.6", 1.3)


def lemon_slice(x, y, r):
    circle(x, y, r, LEMON, shade=0.4)
    dot(x, y, r * 0.85, "#fffbe6")
    for _ in around(x, y, 8):
        poly([(0, -r * 0.08), (-r * 0.27, -r * 0.74), (r * 0.27, -r * 0.74)], GOLD.mix(LEMON),
             r=r * 0.14, flat=True)
