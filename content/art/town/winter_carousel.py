"""The winter season's carousel, a reward of its golden ticket: deco_season_carousel."""
from _town import *

DENSITY = 1.25  # Shown large too, as its reward icon.


def season_carousel(s):
    s.drum(0, 0, 0, 0.62, 0.12, BLUE, stripe=WHITE, top=CREAM)
    for index, (u, v) in enumerate(ring(6, 0.48, 0.5)):
        if index == 3:
            s.drum(0, 0, 0.12, 0.14, 0.9, RED, stripe=WHITE)
        s.post(u, v, 0.9, GOLD, 2.5, 0.12)
        mount = s.card(u, v, 0.2 + index % 2 * 0.08, 0.55, 1 if u + v < 0 else -1)
        horse(mount, WHITE, (RED, BLUE, GOLD)[index % 3])
    with s.at(z=1.0):
        s.drum(0, 0, 0.01, 0.6, 0.1, GOLD)
        canopy(s, 0.1, 0.66, 0.55, RED)
        # Fresh snow on the roof.
        s.cone(0, 0, 0.38, 0.3, 0.3, WHITE)
    star(s.card(0, 0, 1.75), 0, 0, 0.14)


register("deco_season_carousel", season_carousel, DENSITY)
