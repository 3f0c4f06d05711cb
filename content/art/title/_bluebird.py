"""Odile's signature, and the game's emblem."""
from kit import *


def bluebird():
    """Faces right, with its feet at (50, 90) of the item box."""
    line("M46 78V90M56 78V90", ORANGE.dark, 3)
    path("M30 58L4 44Q2 58 10 64Q6 68 12 72L34 72Z", BLUE.dark)
    poly("82 32 97 38 82 45", GOLD, r=1)
    with inside(path("M24 62C26 48 42 48 46 34C52 14 86 16 85 42C86 68 72 82 52 82C38 82 26 74 24 62Z", BLUE.mix(SKY, 0.45))):
        ellipse(74, 70, 22, 21, ORANGE.light, flat=True)
    path("M60 54C58 72 40 76 24 60C36 58 44 44 60 54Z", BLUE)
    dot(71, 35, 3.8, INK)
    dot(72.2, 33.6, 1.3, WHITE)
    dot(68, 44, 3.6, PINK)
