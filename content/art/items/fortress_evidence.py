"""The fortress mystery: the evidence, and the twelve jigsaw pieces that give the culprit away."""
from kit import *


def button():
    circle(50, 50, 30, TEAL)
    circle(50, 50, 21, TEAL.dark, shade=0, line=0.5)
    dots("43 43 57 43 43 57 57 57", 4, TEAL.line)
    tube("M43 43L57 57C70 80 84 62 88 78", 2.6, CREAM)


def paw(colour=SOIL):
    blob("50 42 66 56 80 78 50 76 20 78 34 56", colour)
    for _ in mirrored():
        ellipse(40, 30, 8, 11, colour, rot=-10)
        ellipse(22, 46, 7, 10, colour, rot=-28)


def paw_print():
    blob("4 30 40 2 92 12 100 66 62 98 6 86", STONE.light)
    put(paw, 51, 50, 0.86, 12)


def glove():
    with turn(18):
        with union(RED):
            rect(30, 40, 40, 38, r=10)
            for x, top in ((30, 18), (40, 11), (50, 14), (60, 24)):
                rect(x, top, 10, 40, r=5)
            ellipse(24, 55, 6, 17, rot=-38)
        line("M40 22V42M50 20V41M60 28V43", RED.line, 1.3)
        rect(29, 73, 42, 15, CREAM, r=6)


def teacup():
    ellipse(48, 78, 42, 10, WHITE)
    ring(78, 50, 11, 5, GOLD)
    with inside(path("M16 34H78Q80 76 47 78Q14 76 16 34Z", WHITE)):
        line("M12 50Q47 62 82 50", BLUE, 8)
    ellipse(47, 34, 31, 8, WOOD, line=GOLD.dark, shade=0)
    line("M56 42L49 51L57 58L50 69", INK, 2.2)


def key():
    with turn(-45):
        path("M52 70H70V77H63V82H70V90H52Z", GOLD)
        tube("M50 34V92", 8, GOLD)
        ring(50, 22, 13, 8, GOLD)
        rect(41, 42, 18, 6, GOLD, r=3)


def watch():
    tube("M50 14C84 0 98 40 86 72", 3, STEEL)
    ring(50, 14, 7, 4, SILVER)
    rect(44, 18, 12, 10, SILVER)
    circle(50, 58, 33, SILVER)
    circle(50, 58, 25, CREAM, shade=0)
    for _ in around(50, 58, 12):
        dot(0, -21, 1.3)
    line("M39 51L50 58L66 48", INK, 3)


def locket():
    tube("M50 36C10 4 90 4 50 36", 3, GOLD)
    with at(28, 58, 12):
        heart(0, 0, 24, GOLD)
        gem(0, 0, 10, RED)
    with at(72, 58, -12):
        heart(0, 0, 24, GOLD)
        heart(0, 0, 18, NAVY, shade=0)
        put(paw, 0, 0, 0.26, colour=CREAM)


def crown():
    poly("20 72 10 30 33 48 50 20 67 48 90 30 80 72", GOLD)
    rect(17, 66, 66, 13, GOLD, r=5)
    for x, y in ((10, 28), (50, 18), (90, 28)):
        circle(x, y, 5.5, WHITE)
    gem(50, 54, 10, RED)
    dots("30 72.5 50 72.5 70 72.5", 3.4, TEAL)


def crown_on_cushion():
    path("M4 70Q50 60 96 70Q92 80 96 92Q50 98 4 92Q8 80 4 70Z", PURPLE)
    put(crown, 50, 48, 0.92)
    sparkles("26 14 78 14")


def moon():
    path("M58 12A39 39 0 1 0 88 62A31 31 0 0 1 58 12Z", YELLOW)
    star(76, 32, 12, WHITE)


def tower():
    poly("26 92 31 44 69 44 74 92", STONE.light)
    poly("20 46 50 4 80 46", RED)
    path("M41 78V62Q50 50 59 62V78Z", YELLOW, shade=0)


def window():
    sym("M50 8Q82 10 82 44V86H50", WOOD)
    sym("M50 18Q72 20 72 46V78H50", YELLOW, shade=0)
    tube("M50 18V78M28 50H72", 5, WOOD)


def feather():
    tube("M16 88L40 60", 4, CREAM)
    leaf(28, 74, 90, 42, WHITE, 0.26)


def yarn():
    tube("M50 80Q80 96 94 74", 5, RED)
    with inside(circle(46, 48, 36, RED)):
        line("M10 40Q44 44 62 84M16 24Q58 32 76 76M46 32L62 12M60 44L78 24M70 58L86 40", RED.deep, 3)


def fish():
    poly("66 50 96 28 90 50 96 72", ORANGE)
    path("M4 50Q38 6 76 50Q38 94 4 50Z", ORANGE)
    dot(24, 46, 4.5)
    line("M38 36Q46 50 38 64", ORANGE.deep, 3)


def collar_bell():
    tube("M10 20Q50 46 90 20", 12, RED)
    circle(50, 62, 27, GOLD)
    line("M26 56H74M50 72V86", GOLD.line, 4)
    dot(50, 70, 6, GOLD.line)


def butterfly():
    for _ in mirrored():
        ellipse(32, 68, 15, 19, PINK, rot=30)
        ellipse(28, 36, 20, 26, SKY, rot=-35)
    tube("M50 30V74", 8, CHARCOAL)


def cat():
    for _ in mirrored():
        poly("12 50 12 14 42 32", WOOD, r=4)
    ellipse(50, 60, 42, 32, WOOD)
    ellipse(50, 73, 18, 13, CREAM, flat=True)
    line("M24 56Q32 64 40 56M60 56Q68 64 76 56M40 75Q46 81 50 72Q54 81 60 75", INK, 3.4)
    dot(50, 68, 4.5, ROSE)
    put(crown, 50, 20, 0.48)


def jigsaw_piece(colour, picture, tabs):
    """`tabs` has a sign for each side from the top clockwise: + a knob, - a socket, 0 straight."""
    outline = "M20 20"
    for side, tab in enumerate(tabs):
        out = {"+": 1, "-": -0.72, "0": 0}[tab]
        along = [(-5, 0), (-14, 17), (14, 17), (5, 0)]
        points = [(x, -30 - y * out) for x, y in along] + [(30, -30)]
        for _ in range(side):
            points = [(-y, x) for x, y in points]
        neck, *curve, corner = (f"{50 + x} {50 + y}" for x, y in points)
        outline += f"L{neck}C{' '.join(curve)}L{corner}"
    path(outline + "Z", colour)
    put(picture, 50, 50, 0.54)


def whole_truth():
    glow(50, 50, 48)
    jigsaw_piece(GOLD.light, lambda: put(cat, 50, 52, 1.15), "++++")
    sparkles("12 14 88 16 88 86")


PIECES = [
    (NAVY, moon, "0++0"), (BLUE, tower, "0+-+"), (TEAL, window, "00++"),
    (FOREST, feather, "+-+0"), (MINT, yarn, "-+++"), (SKY, fish, "+0+-"),
    (LIME, collar_bell, "+++0"), (PURPLE, key, "+-++"), (CREAM, butterfly, "+0++"),
    (PINK, paw, "++00"), (WINE, crown, "++0+"),
]

chain("baolei_zhengju", [button, paw_print, glove, teacup, key, watch, locket, crown_on_cushion],
      first=58)
# Unfitted, so that every piece has the same body whatever its knobs.
for level, piece in enumerate(PIECES, 1):
    item(f"baolei_zhenxiang_{level:02}", (jigsaw_piece, *piece), fit=None)
item("baolei_zhenxiang_12", whole_truth, fit=None)
