"""The pictures of the ads storage's rows, and the sign of the pack that removes ads."""
from kit import *
from kit.treasure import *


def banner(name, colour, subject=None):
    def drawing():
        with inside(rect(3, 3, 94, 94, colour, r=16, shade=0, to=colour.dark)):
            for _ in around(50, 50, 10):
                poly("0 0 -12 -75 12 -75", WHITE, r=0, flat=True, alpha=0.22)
            glow(50, 50, 44, WHITE)
        if subject:
            subject()

    sprite(name, 180, 180, drawing, box=(100, 100), density=1.25)


def parcel():
    cloud(50, 78, 36, 11, GREEN)
    put(gift, 50, 47, 0.72, rot=-8, colour=SAND, ribbon=RED)
    flower(22, 76, 7, WHITE)
    flower(78, 79, 6, YELLOW)


def present():
    put(gift, 50, 50, 0.84, colour=PURPLE, ribbon=GOLD)
    sparkles("18 22 83 30")


def energy():
    bolt(28, 62, 17)
    bolt(73, 62, 17)
    bolt(50, 49, 36)


def stopwatch():
    rect(47, 14, 14, 12, GOLD)
    for y in (44, 56, 68):
        line(f"M10 {y}h18", WHITE, 4)
    circle(54, 56, 31, CORAL)
    circle(54, 56, 23, CREAM, shade=0)
    bolt(54, 56, 18)


def no_ads():
    rect(18, 27, 64, 46, PURPLE, r=9)
    poly("42 37 64 50 42 63", WHITE, r=2, line=0)
    tube("M22 78L78 22", 7, RED)
    ring(50, 50, 41, 8, RED)


banner("Ui_Above_ground_advertising_banner", SKY, parcel)
banner("Ui_Tagliche_Geschenke_banner", PINK, present)
banner("Ui_Physical_ Board_banner", MINT, energy)
banner("Ui_Charging _acceleration_banner", YELLOW, stopwatch)
# The gift that is on offer is shown over this one.
banner("Ui_Diamond_ Board_banner", LILAC)
item("icon_no_ads", no_ads, fit=92, ground=False, size=240)
