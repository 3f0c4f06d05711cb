"""The tutorial's glove, and the ring that marks what it points at."""
from kit import *


def glove():
    """Upright, with the fingertip at 0, 0."""
    with union(WHITE):
        rect(-9, 0, 18, 62, r=9)
        rect(7, 31, 16, 34, r=8)
        rect(21, 36, 15, 32, r=7.5)
        rect(34, 43, 14, 28, r=7)
        path("M-9 50H48V66C48 80 42 86 38 90H0C-6 84 -9 76 -9 68Z")
        path("M-4 84C-14 76 -22 66 -27 56C-30 48 -20 43 -14 50L0 64Z")
    line("M8.5 38V52M22 42V54M35 48V57M-9 55V63", SILVER.dark, 1.5)
    line("M11 67V77M20 67V78M29 67V77", SILVER, 2)
    rect(-6, 86, 50, 15, TEAL, r=7)
    circle(34, 93.5, 3.6, GOLD)


@sprite("guide_hand", 220, 220, box=(120, 120), density=1.25, line=1.9, rim=1)
def hand():
    with at(12, 16, rot=-45):
        with at(-3, 5), faded(0.22):
            with union(INK, flat=True):
                rect(-9, 2, 18, 60, r=9)
                rect(-12, 42, 58, 59, r=16)
        glove()


@sprite("guide_ring", 180, 180)
def marker():
    for width, colour, alpha in ((22, "#ffc533", 0.35), (12, "#ffc533", 1), (5, "#ffffff", 1)):
        raw(f'<circle cx="90" cy="90" r="76" fill="none" stroke="{colour}" stroke-width="{width}" opacity="{alpha}"/>')
