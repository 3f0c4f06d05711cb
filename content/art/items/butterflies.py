"""Butterflies, and the poppers that open bubbles."""
from kit import *
from _garnish import bubbles, eye


def caterpillar():
    leaf(6, 80, 90, 86, FOREST, 0.2)
    for x, y in ((18, 68), (29, 62), (41, 56), (53, 61), (64, 58)):
        circle(x, y + 11, 3, ORANGE)
        circle(x, y, 10, LIME)
        dot(x - 2, y - 2, 2.4, YELLOW)
    for x in (66, 84):
        tube(f"M75 38L{x} 22", 2, BROWN)
        circle(x, 22, 3.2, ORANGE)
    circle(75, 44, 14, LIME)
    eye(71, 42)
    eye(81, 42)
    line("M72 49Q76 53 80 49")


def chrysalis():
    tube("M50 18V32", 2.5, CREAM)
    tube("M14 22Q50 10 84 18", 6, BROWN)
    leaf(72, 18, 28, 140)
    with inside(sym("M50 27C62 30 71 48 69 62C67 78 56 88 50 92", MINT.mix(LIME))):
        line("M30 40Q50 48 70 38M28 64Q50 76 72 60M34 78Q50 85 66 76", FOREST, 1.6)
        tube("M28 52Q50 61 72 49", 4, GOLD)
    shine("M39 46Q41 38 46 34")


def body(colour=CHARCOAL):
    for _ in mirrored():
        tube("M51 32Q53 20 61 15", 1.5, colour)
        circle(61, 15, 2.4, colour)
    ellipse(50, 56, 4.6, 19, colour)
    circle(50, 35, 6, colour)


def brimstone():
    with turn(-18):
        for _ in mirrored():
            path("M50 54C80 48 84 80 65 79Q53 77 50 54Z", GOLD)
            path("M50 52C54 22 90 16 86 40Q82 58 50 54Z", YELLOW)
            dots("72 38 66 67", 4, ORANGE)
        body(BROWN)


def monarch():
    with turn(14):
        for _ in mirrored():
            path("M50 52C92 46 90 84 67 85Q52 82 50 52Z", CHARCOAL)
            path("M53 57C82 55 81 77 67 78Q57 76 53 57Z", ORANGE, flat=True, to=GOLD)
            path("M50 50C58 24 96 10 96 27Q92 44 84 55Z", CHARCOAL)
            path("M54 48C62 31 82 22 86 27Q84 40 79 49Z", ORANGE, flat=True)
            line("M55 48L83 30M64 42L80 42M55 58L75 68M56 60L65 76", CHARCOAL, 1.5)
            dots("91 25 90 33 87 41 84 49 82 68 77 79 68 82", 1.6, WHITE)
        body()


def swallowtail():
    with turn(-10):
        for _ in mirrored():
            path("M50 52C80 46 90 62 82 70Q83 76 77 78C90 98 76 102 70 82Q54 84 50 52Z", NAVY)
            path("M53 56C74 53 82 63 74 72Q58 80 53 56Z", SKY, flat=True, to=BLUE)
            path("M50 50C56 24 84 10 100 13Q92 32 86 53Z", NAVY)
            path("M54 47C62 28 80 19 91 19Q86 32 81 48Z", MINT, flat=True, to=BLUE)
            line("M55 47L85 24M60 45L81 37", NAVY, 1.2, 0.7)
            circle(68, 67, 4.5, ORANGE, line=0.6)
            dots("95 17 90 30 86 43", 1.5, WHITE)
        body(NAVY)


def empress():
    for _ in mirrored():
        tube("M68 78Q66 98 78 96Q84 93 79 89", 3.5, GOLD)
        path("M50 52C90 42 98 64 86 71Q86 84 74 82Q54 92 50 52Z", TEAL, to=PURPLE, line=GOLD.line)
        wing = path("M50 50C52 18 84 0 98 12Q104 22 96 29Q100 40 90 44Q88 58 50 54Z", GOLD)
        with inside(wing):
            for r, colour in ((55, ROSE), (43, ORANGE), (33, YELLOW), (24, LIME), (15, SKY)):
                dot(50, 52, r, colour)
        for x, y, r in ((82, 26, 7.5), (73, 67, 7)):
            circle(x, y, r, CREAM, line=0.6)
            circle(x, y, r * 0.6, BLUE, line=0)
    body(PURPLE)
    sparkles("8 84 50 6 94 86")


def bubble_pin():
    bubbles([(36, 64)], 26)
    with at(56, 44, 42):
        sym("M0 -4H2.6V16L0 32", STEEL, axis=0)
        sym("M0 -34H12V-27H7L8 -13Q16 -10 16 -3H0", RED, axis=0)


def bubble_dart():
    bubbles([(20, 76), (48, 84)], 14)
    with turn(45):
        sym("M50 70H52.5L50 96", SILVER)
        sym("M50 8L68 -2V20L52 36H50", BLUE)
        tube("M50 8V50", 4, WHITE)
        rect(43, 44, 14, 30, BRASS, r=7)
        line("M45 54H55M45 59H55M45 64H55", BRASS.deep)


def bubble_wand():
    bubbles([(18, 32), (84, 72), (64, 84)], 12)
    with turn(35):
        tube("M50 44V104", 7, PURPLE)
        circle(50, 104, 5.5, GOLD)
        star(50, 24, 31, GOLD)
        star(50, 24, 19, GLASS, to=LILAC, shade=0)
        bow(50, 54, 15, ROSE)
    sparkles("32 8 94 46")


chain("hudie", [caterpillar, chrysalis, brimstone, monarch, swallowtail, empress], last=90)
chain("qipao_liuxingyinyue", [bubble_pin, bubble_dart, bubble_wand])
