"""Quest markers, the marks of the dialogue box, and the tools in the figures' hands."""

from kit import *


def pin(colour):
    sym("M60 6C90 6 113 29 113 58C113 92 78 112 60 141", colour, axis=60)
    circle(60, 58, 42, CREAM, shade=0)


def ready():
    circle(44, 44, 40, GREEN)
    line("M25 46L39 60L64 30", "#ffffff", width=11)


def talk():
    path("M14 8H74Q88 8 88 24V42Q88 56 74 56H38L12 74L20 56Q4 56 4 42V22Q4 8 14 8Z", WHITE, shade=0)
    dots("27 32 46 32 65 32", 5.5, TEAL)


def speech():
    """A speaker's bubble, whose tail reaches out to the right and down to the mouth it comes from."""
    path("M16 6H64Q76 6 76 18V30L100 52L70 53Q68 54 64 54H16Q4 54 4 42V18Q4 6 16 6Z", WHITE, shade=0)
    dots("22 30 40 30 58 30", 5.5, TEAL)


for name, colour in (("marker_pin", TEAL), ("marker_pin_event", PURPLE)):
    sprite(name, 120, 146, (pin, colour), pivot=(0.5, 0), density=2.5, line=3)
sprite("marker_star", 80, 80, (star, 40, 42, 36, GOLD), density=2.5, line=2.5)
sprite("marker_ready", 88, 88, ready, density=2.5, line=2.5)
sprite("dialogue_talk", 92, 80, talk, line=3)
sprite("dialogue_speech", 104, 60, speech, line=3)
sprite("dialogue_next", 72, 60, lambda: poly("6 8 66 8 36 54", GOLD, r=7), line=3)


# A tool's pivot is its grip. It is drawn as it hangs from a lowered arm.

def broom():
    tube("M16 3V36", 3.5, WOOD)
    path("M11 33H21L29 53Q16 58 3 53Z", STRAW)
    line("M10 37H22", RED, width=2.5)


def hammer():
    tube("M42 15H12", 4, WOOD)
    rect(3, 4, 13, 23, STEEL, r=3)


def shears():
    for _ in mirrored(axis=14):
        path("M12 12L18 15L24 40Q13 30 12 12Z", SILVER)
        tube("M14 14L8 4", 4, RED)


def watering_can():
    ring(30, 12, 8, 2.5, TEAL)
    tube("M22 29L7 16", 3.5, TEAL)
    ellipse(6, 15, 3, 5, BRASS, rot=40)
    rect(19, 13, 23, 22, TEAL, r=4)


sprite("figure_broom", 32, 58, broom, pivot=(0.5, 0.78), density=2.5, line=1.2)
sprite("figure_hammer", 46, 30, hammer, pivot=(0.82, 0.5), density=2.5, line=1.2)
sprite("figure_shears", 28, 42, shears, pivot=(0.5, 0.85), density=2.5, line=1.2)
sprite("figure_watering_can", 46, 38, watering_can, pivot=(0.65, 0.87), density=2.5, line=1.2)
sprite("figure_shadow", 64, 26, (shadow, 32, 13, 30, 11))
