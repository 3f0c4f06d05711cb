"""Lamps, from a bare bulb to a chandelier."""
from kit import *


def bulb():
    with turn(20):
        rect(44, 80, 12, 10, CHARCOAL, r=4)
        sym("M50 10C80 10 84 42 68 56Q62 62 62 70H50", YELLOW.light, to=YELLOW)
        line("M46 68L42 42q4 -8 8 0q4 -8 8 0L54 68", ORANGE, 2.2)
        rect(37, 68, 26, 16, STEEL, r=4)
        line("M39 74H61M39 79H61", STEEL.deep)
        shine("M33 34Q35 22 45 19", 3.5, 0.95)


def hand_lantern():
    ring(50, 21, 15, 3, IRON)
    for _ in mirrored():
        tube("M60 31Q74 31 73 46V78", 4.5, RED)
    ellipse(50, 56, 18, 22, YELLOW.light)
    flame(50, 62, 8)
    sym("M50 22H58L66 38H50", RED)
    sym("M50 74H72Q78 80 78 90H50", RED)
    shine("M38 56Q38 47 42 44")


def table_lamp():
    tube("M50 44V60", 5, BRASS)
    rect(35, 84, 30, 7, BRASS)
    ellipse(50, 70, 17, 16, TEAL)
    shine("M40 69Q41 62 46 60")
    tube("M72 46V60", 1.4, BRASS)
    circle(72, 62, 3, GOLD)
    poly("35 10 65 10 81 47 19 47", CREAM, to=YELLOW, r=3)
    line("M42 14L34 42M50 14V42M58 14L66 42", GOLD.dark, 1.3, 0.6)
    tube("M20 47H80", 4, CORAL)


def stained_glass_lamp():
    glow(50, 56, 32)
    sym("M50 46H54V60Q62 66 54 74Q56 82 71 86V91H50", BRASS)
    circle(50, 11, 4.5, BRASS)
    with inside(sym("M50 14C74 14 88 30 90 50q-8 8 -16 0q-8 8 -16 0q-4 4 -8 4", TEAL)):
        for index in around(50, 6, 7, 120, 120):
            poly("0 0 -12 -70 12 -70", (PURPLE, GOLD, ROSE, LIME)[min(index, 6 - index)], line=BROWN.deep)
        line("M14 26Q50 44 86 26", BROWN.deep, 1.6)
        shine("M20 38Q24 27 34 22")
    for x in (18, 34, 50, 66, 82):
        circle(x, 52, 4, SKY)


def lamp_head(x, y):
    with at(x, y):
        glow(0, 0, 22)
        poly("-12 -10 12 -10 8 13 -8 13", YELLOW.light, to=GOLD, line=NAVY.deep)
        line("M-3.5 -9L-2.5 12M3.5 -9L2.5 12", NAVY, 1.3)
        circle(0, -21, 3, GOLD)
        poly("-16 -9 0 -21 16 -9", NAVY)
        rect(-9, 12, 18, 4.5, NAVY)


def street_lamp():
    for _ in mirrored():
        tube("M50 70C56 58 66 72 76 64Q80 61 80 54", 4, NAVY)
        lamp_head(80, 42)
    sym("M50 34H53.5V74Q59 76 58 85Q67 87 67 94H50", NAVY)
    rect(43, 72, 14, 4.5, GOLD)
    lamp_head(50, 22)


def chandelier():
    glow(50, 40, 48)
    ring(50, 8, 5, 3, GOLD)
    for _ in mirrored():
        tube("M52 22Q60 50 86 50", 1.6, GLASS)
        for x, y in ((88, 48), (68, 42)):
            tube(f"M50 60C58 76 {x} 76 {x} {y}", 4, GOLD)
            rect(x - 3.5, y - 15, 7, 15, CREAM)
            flame(x, y - 20, 4.2)
            path(f"M{x - 8} {y}h16q-8 10 -16 0Z", GOLD)
        drop(84, 77, 5, SKY.light)
        drop(67, 84, 5, SKY.light)
    sym("M50 13Q60 22 53 30Q63 44 54 54Q68 64 50 78", GOLD)
    gem(50, 87, 9, SKY)
    circle(50, 63, 4, ROSE)
    sparkles("16 10 84 9")


chain("Light", [bulb, hand_lantern, table_lamp, stained_glass_lamp, street_lamp, chandelier], last=90)
