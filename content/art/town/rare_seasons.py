"""The wishbell season's rare plant, as it stands in the botanical garden's bed."""
from _town import *

DENSITY = 1.25  # Shown large too, as the icons of the change popup.


def bell(card, a, b, size):
    card.stroke([(a, b + size * 1.6), (a, b + size * 0.95)], GOLD, 2.4)
    card.blob([(a - size, b), (a - size * 0.75, b + size * 0.9), (a, b + size * 1.15), (a + size * 0.75, b + size * 0.9),
               (a + size, b)], GOLD)
    card.dot(a, b - size * 0.12, size * 0.3, "#e3b04b")


def rare_wishbell(s):
    s.drum(0, 0, 0, 0.36, 0.1, CREAM, top=SOIL)
    with s.at(z=0.1, scale=0.75):
        trunk(s, 0.9, 0.1)
        foliage(s, 0, 0, 0.95, 0.5, 0.45, "#93e2bd")
        card = s.card(0, 0, 0.7)
        for a, b in ((-0.36, 0.18), (0.34, 0.24), (-0.12, 0.02), (0.14, 0.5), (-0.26, 0.58), (0.4, 0.62)):
            bell(card, a, b, 0.085)
        card.stroke([(-0.42, 0.36), (-0.1, 0.28), (0.2, 0.34), (0.46, 0.42)], PINK, 3, smooth=True)


register("deco_rare_wishbell", rare_wishbell, DENSITY)
