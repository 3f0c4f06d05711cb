"""Dialogue portraits: portrait_<name>_<expression + 1>."""
from kit import *

from _cat import cat_bust
from _face import MOODS
from _people import CAST
from _person import bust

HEADROOM, CHILD_HEADROOM = 3, 12


def lowered(drop, drawing, *arguments):
    with at(0, drop):
        drawing(*arguments)


def portrait(name, *drawing):
    sprite(name, 620, 769, drawing, pivot=(0.5, 0), box=(100, 124), line=0.62, rim=0.35, density=0.85)


for mood in MOODS:
    portrait(f"portrait_biscuit_{mood.number}", cat_bust, mood)
    for name, (_, person) in CAST.items():
        drop = CHILD_HEADROOM if name == "pip" else HEADROOM
        portrait(f"portrait_{name}_{mood.number}", lowered, drop, bust, person, mood)
