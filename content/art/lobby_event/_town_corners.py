"""The corners of town that the seasons' calendars picture, bare, for each calendar to light and dress."""
from kit import *


def fountain_basin(water, top, spray):
    """The square's fountain: its basin of `water`, the column up to the bowl at `top` and a drop to either side,
    `spray` from its middle."""
    ellipse(90, 84, 58, 12, STONE)
    ellipse(90, 80, 50, 8, water)
    rect(82, top, 16, 80 - top, MARBLE, r=3)
    ellipse(90, top + 2, 26, 7, MARBLE)
    for x in (90 - spray, 90 + spray):
        drop(x, top + 16, 5, water)
