"""Biscuit, in the same box as the people. One of his paws is always blue with paint."""
from kit import *

from _face import *

FUR = Colour("#d9964f")
STRIPE = Colour("#a8642f")


def cat_mouth(mood):
    with at(MIDDLE, 59.5):
        if mood.mouth in ("laugh", "gasp", "shout"):
            open_mouth("M-4 2Q0 0 4 2C4 10 -4 10 -4 2Z", 0, 8.4)
        droop = -1.4 if mood.mouth in ("frown", "ponder") else 1.4
        for _ in mirrored(axis=0):
            line(f"M0 0Q1 4 4 3.2T6.4 {2.4 - droop}", LASH, 1)
        poly("-3.2 -2.6 3.2 -2.6 0 1.2", ROSE, r=1, line=0.6)


def cat_head(mood=IDLE):
    flattened = 16 if mood in (ANGRY, NEGATIVE) else 0
    for _ in mirrored(axis=49):
        with at(31, 34, -flattened):
            poly("-10 6 -9 -21 14 -4", FUR, r=3.5)
            poly("-6 0 -6 -14 6 -4", PINK, r=2, flat=True)
    outline = "M49 25C66 25 77 35 78 49L83 54L78 56L81 61L75 62C70 70 60 73 49 73"
    with inside(sym(outline, FUR, axis=49, shade=0.6)):
        for x, length in ((41, 9), (48, 13), (55, 9)):
            poly(f"{x - 2.4} 22 {x + 2.4} 22 {x} {27 + length}", STRIPE, r=0.8, flat=True)
        ellipse(MIDDLE, 66, 16, 11, CREAM, flat=True)
    cheeks(mood)
    for side in both_eyes():
        with at(1.6, -0.6, scale=1.2):
            eye(mood, LIME, side, lashes=False)
    cat_mouth(mood)
    for _ in mirrored(axis=MIDDLE):
        line("M33 60L14 57M33 63L15 66", WHITE, 0.7)


def cat_bust(mood=IDLE):
    with at(0, 10):
        tube("M68 92C90 94 94 74 86 62", 9, FUR)
        line("M84 70l7 -2M85 80l7 2", STRIPE, 2.4)
        with inside(sym("M50 62C70 62 80 88 77 120H50", FUR)):
            ellipse(48, 92, 13, 25, CREAM, flat=True)
            for _ in mirrored():
                line("M22 84l8 2M21 92l8 1", STRIPE, 2.4)
        for x, paw in ((37, SKY), (60, CREAM)):
            ellipse(x, 98, 7.4, 6, paw)
            line(f"M{x - 2.2} 100v3M{x + 2.2} 100v3", paw.deep, 0.7)
        tube("M33 70Q49 80 66 70", 3.8, TEAL)
        circle(48.5, 79, 3.8, GOLD)
        with at(50, 70, mood.tilt * 1.6, origin=(50, 70)):
            cat_head(mood)
        emote(mood)
