"""Faces and their moods. A head is drawn about (50, 46) and looks a little to the left."""
from dataclasses import dataclass

from kit import *

LASH = Colour("#3d2624")
MOUTH = Colour("#8a2f3c")
MIDDLE = 47.5  # Of the features, which sit left of the skull's middle.
EYE_Y, EYE_APART = 50, 10.6


@dataclass(frozen=True)
class Mood:
    number: int  # The suffix of the portrait's name.
    eyes: str
    mouth: str
    brow_slope: float = 0  # Positive lifts the inner ends.
    brow_lift: float = 0
    gaze: tuple = (-0.5, 0)
    tilt: float = 0
    blush: float = 0.3


IDLE = Mood(1, "open", "smile")
POSITIVE = Mood(2, "happy", "laugh", 0.5, 1.4, tilt=4, blush=0.5)
NEGATIVE = Mood(3, "heavy", "frown", 2.4, 0, (-0.5, 0.9), tilt=-5, blush=0.2)
SHOCK = Mood(4, "wide", "gasp", 0.8, 3, (0, 0), tilt=2, blush=0.15)
ANGRY = Mood(5, "narrow", "shout", -3, -0.8, tilt=-3, blush=0.55)
THINKING = Mood(7, "open", "ponder", -0.4, 0.8, (1.2, -1.3), tilt=6)
AWKWARD = Mood(9, "open", "grimace", 2, 1, (1.5, 0.4), tilt=-4, blush=0.65)
MOODS = [IDLE, POSITIVE, NEGATIVE, SHOCK, ANGRY, THINKING, AWKWARD]


def both_eyes():
    """Draws the loop's body about each eye, x running outwards. Yields the side, -1 or 1."""
    for side in (-1, 1):
        with at(MIDDLE + side * EYE_APART, EYE_Y, flip=side < 0):
            yield side


def eye(mood, iris, side, lashes):
    if mood.eyes == "happy":
        line("M-4.4 1.4Q0 -4.4 4.4 1.4", LASH, 1.6)
        if lashes:
            line("M3.8 .6L6 -.4", LASH, 1.1)
        return
    wide = mood.eyes == "wide"
    rx, ry, radius = (5, 6, 2.7) if wide else (4.7, 5.2, 3.8)
    x, y = mood.gaze[0] * side - 0.3, mood.gaze[1] + 0.2
    lid = {"heavy": (-4.2, -1), "narrow": (-0.8, -4.4)}.get(mood.eyes)
    opening = (f"M{-rx} {lid[0] * 0.8}L{rx} {lid[1] * 0.8}C{rx + 1} 7 {-rx - 1} 7 {-rx} {lid[0] * 0.8}Z"
               if lid else None)
    white = path(opening, WHITE, flat=True) if lid else ellipse(0, 0, rx, ry, WHITE, flat=True)
    with inside(white):
        ellipse(x, y, radius, radius * 1.14, iris.deep, to=iris.light, flat=True)
        ellipse(x, y - 0.2, radius * 0.56, radius * 0.66, LASH, flat=True)
        dot(x - 1.3 * side, y - 1.6, radius * 0.36, WHITE)
        dot(x + 1.4 * side, y + 1.8, radius * 0.16, WHITE)
    if lid:
        line(f"M{-rx} {lid[0] * 0.8}L{rx + 0.3} {lid[1] * 0.8}", LASH, 1.4)
    else:
        line(f"M{-rx} -.6C{-rx + 0.6} {-ry - 1.4} {rx - 0.6} {-ry - 1.4} {rx} -.6", LASH, 1.35)
    if lashes:
        corner = lid[1] * 0.8 if lid else -2
        line(f"M{rx - 0.4} {corner}l2.2 -1.5", LASH, 1.1)


def brows(mood, colour, weight):
    for side in both_eyes():
        quizzical = 2.2 if mood is THINKING and side > 0 else 0
        y = -8.6 - mood.brow_lift - quizzical
        inner, outer = y - mood.brow_slope + 0.4, y + mood.brow_slope * 0.5 + 0.8
        line(f"M-4 {inner}Q.4 {(inner + outer) / 2 - 1.7} 4.8 {outer}", colour, weight)


def open_mouth(outline, teeth, tongue_y):
    with inside(path(outline, MOUTH, flat=True)):
        ellipse(0.5, tongue_y, 4.4, 3, CORAL, flat=True)
        rect(-9, teeth - 5, 18, 5, WHITE, r=0, flat=True)


def mouth(mood, lips):
    with at(MIDDLE, 62):
        if mood.mouth == "smile":
            line("M-5 -.8Q0 3.8 5.2 -1.2", lips, 1.25)
        elif mood.mouth == "laugh":
            open_mouth("M-6.6 -2Q0 -.6 6.6 -2.4C6.4 8 -6 8 -6.6 -2Z", 0.8, 5.4)
        elif mood.mouth == "frown":
            line("M-3.8 2.2Q0 -1.2 3.8 2.2", lips, 1.25)
        elif mood.mouth == "gasp":
            open_mouth("M0 -2C4.8 -2 4.8 6.4 0 6.4C-4.8 6.4 -4.8 -2 0 -2Z", -0.8, 6.6)
        elif mood.mouth == "shout":
            open_mouth("M-5.4 3.6C-5 -3 5 -3 5.4 3.6Q0 4.8 -5.4 3.6Z", 0.6, 5.6)
        elif mood.mouth == "ponder":
            line("M-1.6 1.2Q1.6 -.4 4.4 .4", lips, 1.25)
        else:
            path("M-5.6 0Q0 .6 5.8 -1.4C6 4.6 -5 5 -5.6 0Z", WHITE, flat=True, line=lips)


def skull(skin, jaw):
    """Ears, face and the shade of the hair. `jaw` widens the cheeks."""
    for x in (25.6, 74.6):
        ellipse(x, 52, 4, 5.2, skin, shade=0.4)
        ellipse(x + (0.8 if x > 50 else -0.8), 52, 1.4, 2.4, skin.dark, flat=True, alpha=0.6)
    return path(f"M50 20C66 20 75 30 75 47C{75 + jaw} 63 {63 + jaw} 72.5 48.5 72.5"
                f"C{35 - jaw} 72.5 {25 - jaw} 63 25 47C25 30 34 20 50 20Z", skin, shade=0.45)


def cheeks(mood):
    for x in (MIDDLE - 14.5, MIDDLE + 15.5):
        glow(x, 58.5, 6.4, Colour("#ff6f6f"), mood.blush)


def nose(skin, size):
    if size > 1:
        ellipse(MIDDLE - 0.6, 56, 2.4 * size, 2 * size, skin.mix(CORAL, 0.3), shade=0.5, line=0.6)
    else:
        line(f"M{MIDDLE - 0.6} 54.6q-2.2 2.6 1 3", skin.deep, 0.9, 0.8)


def emote(mood):
    """The comic-strip mark beside the head."""
    if mood is SHOCK:
        for angle in (-62, -44, -26):
            (x, y), (far_x, far_y) = polar(50, 46, 41, angle), polar(50, 46, 47, angle)
            tube(f"M{x} {y}L{far_x} {far_y}", 1.6, GOLD)
    elif mood is AWKWARD:
        drop(73, 40, 3, SKY)
    elif mood is ANGRY:
        for _ in around(16, 20, 4, start=15):
            tube("M1.4 -5Q1.4 -1.4 5 -1.4", 1.3, RED)
    elif mood is POSITIVE:
        sparkles("12 30 18 19", 3.8)
