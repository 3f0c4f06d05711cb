"""The player's pictures, numbered as in ProfileImageDesign. yonghu_tupian: user picture."""
from kit import *

from _cat import cat_bust
from _face import POSITIVE
from _people import *
from _person import bust


def cat():
    with at(0, -6):
        cat_bust()


def picture(backdrop, drawing, *arguments):
    with inside(rect(0, 0, 100, 100, backdrop.light, r=22, to=backdrop, flat=True)):
        dot(50, 50, 42, WHITE, 0.3)
        with at(50, 54, scale=1.05, origin=(50, 48)):
            drawing(*arguments)


PICTURES = {
    0: (SKY, bust, WREN), 1: (LIME, bust, HOB), 2: (YELLOW, bust, PIP), 3: (GOLD, bust, MAYOR),
    4: (MINT, bust, MARNIE), 5: (PINK, bust, IRIS), 6: (LILAC, bust, CLEM), 7: (SAND, bust, THEO),
    8: (WATER, bust, OTTO), 9: (MINT, bust, WREN_IN_BLOOM, POSITIVE), 10: (CORAL, bust, ODILE),
    11: (GREEN, bust, STUDENT), 12: (ROSE, bust, FLORIST),
    28: (TEAL, cat), 29: (YELLOW, bust, POSTIE), 30: (LILAC, bust, FINCH),
}

for number, parts in PICTURES.items():
    sprite(f"yonghu_tupian_{number}", 200, 200, (picture, *parts), box=(100, 100), line=0.9)
