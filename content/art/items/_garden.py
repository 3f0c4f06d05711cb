"""Garden tools, upright in the item box, shared by their own chain and the boxes that hold them."""
from kit import *


def grip(colour, top=62, length=32):
    rect(43.5, top, 13, length, colour, r=6.5)
    rect(44.5, top - 3, 11, 6, BRASS, r=1.5)
    dot(50, top + length - 6, 2, colour.line)


def trowel(colour=WOOD):
    tube("M50 46V62", 5, STEEL)
    sym("M50 4C62 14 68 32 66 46Q65 52 50 52", SILVER)
    line("M50 24V48", STEEL.dark, 2.6)
    shine("M42 22Q38 32 39 42")
    grip(colour)


def hand_fork(colour=GREEN):
    tube("M33 10V32Q33 46 50 46Q67 46 67 32V10M50 7V62", 7, SILVER)
    grip(colour)


def spade(colour=RED):
    tube("M50 14V62", 7, WOOD)
    tube("M39 0H61Q61 16 50 18Q39 16 39 0Z", 5.5, colour)
    sym("M50 62H69V86Q67 100 50 106", SILVER)
    sym("M50 52H55V66Q54 78 50 80", STEEL)
    shine("M37 69V86")


def rake(colour=TEAL):
    tube("M50 34V108", 6.5, WOOD)
    tube("M50 92V108", 8.5, colour)
    for angle in (-40, -24, -8, 8, 24, 40):
        tube("M50 46L%f %f" % polar(50, 46, 44, angle), 4, colour)
    tube("M30 23Q50 9 70 23", 4, colour.dark)
    poly("41 34 59 34 54 54 46 54", colour, r=3)


def watering_can(colour=TEAL):
    tube("M66 44C94 34 96 78 70 78", 6, colour.dark)
    tube("M38 42C36 16 68 16 66 42", 5, colour.dark)
    poly("34 66 34 82 11 44 16 40", colour)
    ellipse(12, 39, 11, 6, GOLD, rot=-38)
    dots("8 42 12 39 16 36", 1.1, GOLD.line)
    with inside(path("M32 42H72L76 84Q52 93 28 84Z", colour)):
        line("M26 78Q52 87 78 78", colour.light, 3)
    ellipse(52, 42, 20, 5, colour.deep, shade=0)
    flower(52, 63, 11, WHITE)


def wheel(x, y, r, hub=SILVER, tyre=CHARCOAL):
    circle(x, y, r, tyre)
    circle(x, y, r * 0.56, hub, line=0.7)
    dot(x, y, r * 0.18, hub.line)


def cart_wheel(x, y, r, colour=WOOD):
    for _ in around(x, y, 3):
        tube(f"M0 {-r}V{r}", r * 0.18, colour)
    ring(x, y, r, r * 0.3, colour)
    circle(x, y, r * 0.24, BRASS)


def tuft(x, y, height=14):
    for rot, share in ((-32, 0.8), (30, 0.85), (0, 1)):
        leaf(x, y, height * share, rot, GREEN.mix(LIME), width=0.17)
