"""What makes a person, and how one is drawn from the waist up in a box of 100 x 124."""
from dataclasses import dataclass
from typing import Callable

from kit import *

from _face import *

NECK = (50, 72)


def nothing():
    pass


@dataclass(frozen=True)
class Person:
    skin: Colour
    hair: Colour
    iris: Colour
    top: Colour
    clothes: Callable  # Painted over the torso and clipped to it.
    crown: Callable  # Fringe and hat.
    mane: Callable = nothing  # Hair behind the head.
    beard: Callable = nothing  # Under the mouth.
    front: Callable = nothing  # Glasses, moustache, freckles.
    collar: Callable = nothing  # Over the neck, not clipped.
    trousers: Colour = NAVY
    shoes: Colour = BROWN
    build: float = 1
    jaw: float = 0
    nose: float = 1
    brow: float = 1.3
    lashes: bool = False


def face(person, mood):
    skull(person.skin, person.jaw)
    cheeks(mood)
    person.beard()
    for side in both_eyes():
        eye(mood, person.iris, side, person.lashes)
    mouth(mood, MOUTH if person.lashes else person.skin.line.mix(LASH, 0.5))
    person.crown()
    brows(mood, person.hair.deep, person.brow)
    person.front()
    nose(person.skin, person.nose)


def head(person, mood=IDLE):
    person.mane()
    face(person, mood)


def torso(person):
    with at(50, 0, scale=(person.build, 1), origin=(50, 0)):
        for _ in mirrored():
            path("M34 80C22 82 17 94 14 128H36Z", person.top)
        with inside(sym("M50 76C58 76 68 78 72 86C73 98 71 112 73 128H50", person.top)):
            person.clothes()
    path("M43 66H57V77C57 84 43 84 43 77Z", person.skin.mix(person.skin.dark, 0.55), shade=0)
    person.collar()


def raised_hand(person, x, y, lean):
    """A forearm that comes up from below the picture, with its wrist at (x, y)."""
    with at(x, y, lean):
        with union(person.skin, shade=0.5):
            ellipse(0, -5.4, 6, 6.8)
            ellipse(5, -4.6, 2.3, 4.2, rot=35)
        for finger in (-2.6, 0.6):
            line(f"M{finger} -11.4v3.6", person.skin.deep, 0.6)
        path("M-5.4 1H5.4C9 14 11 28 9 50H-10C-11 28 -9 14 -5.4 1Z", person.top)
        rect(-6.6, -0.6, 13.2, 4.6, person.top.light, r=2)


def gesture(person, mood):
    if mood is THINKING:
        raised_hand(person, 39, 84, 22)
    elif mood is SHOCK:
        for _ in mirrored():
            raised_hand(person, 29, 84, 6)
    elif mood is ANGRY:
        raised_hand(person, 14, 94, -16)


def bust(person, mood=IDLE):
    with at(*NECK, mood.tilt, origin=NECK):
        person.mane()
    torso(person)
    with at(*NECK, mood.tilt, origin=NECK):
        face(person, mood)
    gesture(person, mood)
    emote(mood)
