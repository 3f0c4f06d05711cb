"""Pictures of the settings and of the start-up's popups."""
from kit import *


def note():
    tube("M38 72V24L78 14V62", 7, PURPLE)
    tube("M38 34L78 24", 9, PURPLE)
    ellipse(27, 74, 15, 12, PURPLE, rot=-20)
    ellipse(67, 64, 15, 12, PURPLE, rot=-20)


def speaker():
    poly("10 38 28 38 52 16 52 84 28 62 10 62", ORANGE, r=4)
    tube("M65 36Q75 50 65 64", 6, GOLD)
    tube("M77 24Q96 50 77 76", 6, GOLD)


def phone():
    rect(28, 8, 44, 84, NAVY, r=9)
    rect(34, 17, 32, 60, SKY, r=3, flat=True)
    dot(50, 84, 3, SILVER)


def haptics():
    phone()
    for _ in mirrored():
        tube("M16 30L8 40L16 50L8 60L16 70", 4, TEAL)


def bell():
    circle(50, 82, 9, COPPER)
    circle(50, 14, 6, GOLD)
    sym("M50 16C70 16 74 34 75 50Q76 64 86 72Q88 79 80 79H50", GOLD)


def globe():
    with inside(circle(50, 50, 40, SKY)):
        blob("12 30 36 16 48 30 36 44 44 60 32 78 22 54", GREEN, flat=True)
        blob("62 20 88 34 88 62 70 76 64 56 54 42", GREEN, flat=True)


def saved_online():
    cloud(50, 52, 40, 26, SKY.light)
    line("M36 53L47 64L66 42", GREEN.dark, 7)


def hand():
    """Points up."""
    with union(WHITE):
        rect(34, 6, 17, 56, r=8.5)
        rect(32, 42, 52, 42, r=15)
        ellipse(28, 62, 9, 17, rot=-32)
    line("M52 44V54M66 45V55", STONE, 2)
    rect(38, 80, 40, 14, TEAL, r=4)


for drawing in [note, speaker, phone, haptics, bell, globe, saved_online, hand]:
    item(f"settings_{drawing.__name__}", drawing, fit=90, ground=False, size=96, density=2)
