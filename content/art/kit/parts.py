"""Things that many pictures are composed of.

Small parts take their place and size. Containers fill the item box, stand on y = 90, and are
moved with put() or at().
"""
from .palette import *
from .shapes import *


def leaf(x, y, length, rot=0, colour=GREEN, width=0.36):
    """A leaf growing from (x, y)."""
    with at(x, y, rot):
        half = length * width
        sym(f"M0 0C{half * 1.3} {-length * 0.2} {half} {-length * 0.75} 0 {-length}", colour, axis=0)
        line(f"M0 {-length * 0.08}V{-length * 0.66}", Colour(colour).deep, length * 0.045, 0.7)


def flower(x, y, r, colour=PINK, petals=5, centre=GOLD, rot=0):
    """A flower head seen from the front."""
    for _ in around(x, y, petals, rot):
        ellipse(0, -r * 0.58, r * min(0.4, 2.1 / petals), r * 0.44, colour, line=0.8)
    circle(x, y, r * 0.3, centre, line=0.8)


def rose(x, y, r, colour=RED):
    colour = Colour(colour)
    cloud(x, y, r, r, colour, puffs=5)
    cloud(x, y - r * 0.05, r * 0.66, r * 0.62, colour.mix(colour.light, 0.4), puffs=4, line=0.6)
    with at(x, y, scale=r / 10):
        line("M0 -.5C2 -1 2 2 -.5 2C-4 1.5 -3 -4 1 -3.6", colour.deep, 1.1)


def tulip(x, y, r, colour=RED, rot=0):
    with at(x, y, rot, r / 10):
        ellipse(0, -2, 5.5, 9.5, Colour(colour).dark)
        for _ in mirrored(0):
            path("M0 10C-11 10 -11 -2 -8 -10C-2 -7 4 0 3 7Q2 10 0 10Z", colour)


def sprout(x, y, height, colour=GREEN):
    tube(f"M{x} {y}V{y - height * 0.55}", height * 0.1, colour)
    leaf(x, y - height * 0.5, height * 0.55, -58, colour)
    leaf(x, y - height * 0.55, height * 0.66, 48, Colour(colour).mix(LIME))


def bow(x, y, r, colour=RED):
    with at(x, y, scale=r / 20):
        for _ in mirrored(0):
            poly("-1 0 -13 15 -8 14.5 -6 19 3 2", Colour(colour).dark, r=1)
        for _ in mirrored(0):
            path("M0 0C-8 -15 -22 -14 -20 -2C-19 8 -8 6 0 0Z", colour)
            line("M-4 -1L-11 -3", Colour(colour).deep, 1.6)
        rect(-4, -4.5, 8, 9, colour, r=3)


def gem(x, y, r, colour=SKY, rot=0):
    """A cut stone seen from the side."""
    colour = Colour(colour)
    with at(x, y, rot, r / 10):
        with inside(poly("-5.6 -7.5 5.6 -7.5 10.4 -2 0 9.8 -10.4 -2", colour, r=0.9, shade=0)):
            poly("-6 -8 -2.4 -8 -4.4 -2 -11 -2", colour.light.light, r=0, flat=True)
            poly("-2.4 -8 2.4 -8 4.4 -2 -4.4 -2", colour.light, r=0, flat=True)
            poly("-11 -2 -4.4 -2 0 10", colour.mix(colour.light), r=0, flat=True)
            poly("4.4 -2 11 -2 0 10", colour.dark, r=0, flat=True)
            shine("M-7.4 -3.4L-5.2 -6", 0.9, 0.95)


def coin(x, y, r, colour=GOLD, rot=0):
    """A coin seen from the front, stamped with the town's leaf."""
    colour = Colour(colour)
    with at(x, y, rot, r / 10):
        with union(colour.dark, shade=0):
            circle(0.7, 0.7, 9.7)
            circle(-0.3, -0.3, 9.7)
        circle(-0.3, -0.3, 9.7, colour, line=0, shade=0.3)
        dot(-0.3, -0.3, 7.1, colour.deep.mix(colour))
        dot(0, 0.05, 6.6, colour.mix(colour.dark, 0.45))
        path("M-3.8 3.6C-5.5 -2 -1 -4.6 4 -4.2C4.6 1 2 5 -3.8 3.6Z", colour.light, flat=True)
        line("M-4 3.9L1.2 -1.4", colour.dark, 0.9)


def cylinder(x, y, rx, height, colour, top=None, ry=None):
    """An upright cylinder whose top face is centred on (x, y). Returns its side."""
    ry = ry or rx * 0.32
    side = path(f"M{x - rx} {y}v{height}a{rx} {ry} 0 0 0 {2 * rx} 0v{-height}Z", colour)
    ellipse(x, y, rx, ry, top or Colour(colour).light, shade=0, line=Colour(colour).line)
    return side


def block(x, y, w, h, depth, colour, top=None):
    """A box from its front face, with its top and right side showing. Returns the front."""
    colour = Colour(colour)
    dx, dy, right = depth * 0.8, depth * 0.62, x + w
    poly([(right, y), (right + dx, y - dy), (right + dx, y + h - dy), (right, y + h)],
         colour.dark, r=1, shade=0, line=colour.line)
    poly([(x, y), (x + dx, y - dy), (right + dx, y - dy), (right, y)],
         top or colour.mix(colour.light, 0.7), r=1, shade=0, line=colour.line)
    return rect(x, y, w, h, colour, r=1, shade=0.5)


def flame(x, y, r):
    drop(x, y, r, ORANGE, shade=0)
    drop(x, y + r * 0.25, r * 0.55, YELLOW, flat=True)


def sack(colour=SAND, tie=BROWN):
    """A tied sack. An emblem fits at (50, 64), radius 14."""
    path("M40 34L30 14Q37 17 42 12Q49 17 56 11Q62 17 70 14L60 34Z", colour)
    sym("M50 31H60C72 40 84 56 83 73C82 88 68 90 50 90", colour)
    line("M42 38L37 47M58 38L62 46", Colour(colour).deep, 1.4, 0.6)
    tube("M38 32Q50 36 62 32", 5, tie)


def pot(colour=CLAY, soil=SOIL):
    """A flower pot. Plants grow from (50, 55)."""
    poly("30 62 70 62 64 90 36 90", colour, r=4)
    ellipse(50, 55, 23, 5.5, colour, shade=0)
    ellipse(50, 55.5, 19.5, 3.6, soil, flat=True)
    path("M26 55Q50 65 74 55L73 65Q50 74 27 65Z", colour)


def chest(colour=WOOD, trim=IRON, jewel=None):
    colour = Colour(colour)
    rect(13, 52, 74, 38, colour, r=4)
    line("M16 66H84M16 78H84", colour.deep, 1.3, 0.6)
    path("M11 54V44Q11 22 32 22H68Q89 22 89 44V54Z", colour)
    line("M18 33H82M14 43H86", colour.deep, 1.3, 0.6)
    for _ in mirrored():
        path("M21 90V44Q21 26 28 21H37Q30 28 30 44V90Z", trim)
        dots("25.5 66 25.5 82 26 40", 1.4, Colour(trim).deep)
    rect(9, 50, 82, 8, trim, r=3)
    path("M40 46H60V62Q60 69 50 72Q40 69 40 62Z", GOLD)
    if jewel:
        gem(50, 58, 7.5, jewel)
    else:
        dot(50, 56, 3, GOLD.line)
        line("M50 57V64", GOLD.line, 2.6)


def crate(colour=WOOD):
    """An open slatted crate. Draw what it holds first, reaching down to y = 58."""
    colour = Colour(colour)
    rect(15, 54, 70, 34, colour.deep, shade=0)
    for y in (52, 65, 78):
        rect(12, y, 76, 11, colour, r=2)
    for _ in mirrored():
        rect(11, 50, 10, 40, colour.mix(colour.light, 0.4), r=2)
        dots("16 57 16 70 16 83", 1.2, colour.line)


def basket(colour=STRAW):
    """A woven basket. Draw its handle and what it holds first, reaching down to y = 60."""
    colour = Colour(colour)
    with inside(sym("M50 58H84Q82 80 74 88Q70 90 50 90", colour)):
        line("M14 70Q50 76 86 70M14 80Q50 86 86 80", colour.deep, 1.4, 0.7)
        line("M28 60L33 90M42 60L44 90M58 60L56 90M72 60L67 90", colour.deep, 1.4, 0.7)
    tube("M16 58Q50 64 84 58", 7, colour)


def bottle(liquid=WATER, stopper=WOOD, glass=GLASS):
    """A corked bottle. A label fits at (50, 66), radius 11."""
    rect(43, 8, 14, 13, stopper)
    with inside(sym("M50 20H58V33C58 40 71 41 71 54V83Q71 90 64 90H50", glass)):
        if liquid:
            rect(32, 50, 36, 37, liquid, r=5, line=0)
    rect(39.5, 17, 21, 6, glass, r=3)
    shine("M36 55V76")


def gift(colour=RED, ribbon=GOLD):
    rect(20, 48, 60, 42, colour)
    rect(44, 48, 12, 42, ribbon, r=0.5)
    rect(15, 36, 70, 15, colour)
    rect(43, 36, 14, 15, ribbon, r=0.5)
    bow(50, 31, 24, ribbon)


def packet(colour=GREEN):
    """A paper seed packet. A picture fits at (50, 55), radius 17."""
    rect(22, 14, 56, 76, colour, r=4)
    rect(28, 33, 44, 44, CREAM, r=12, shade=0, line=0.7)
    path("M22 14H78V24l-7 3-7-3-7 3-7-3-7 3-7-3-7 3-7-3Z", Colour(colour).light)
    line("M38 83H62", CREAM, 2.4)
