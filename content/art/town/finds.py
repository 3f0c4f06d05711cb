"""Things to tap on the map, and the clouds over land that is still to come."""
from _town import *


def chest(s, colour):
    glow(s, 0, 0, 0.3, 0.65)
    front, side = s.box(0, 0, 0, 0.46, 0.7, 0.32, colour, PLANKS)
    lid = arc(0, 0.32, 0.23, 0.22, 0, 180, 6)
    s.shape([(a, 0.35, b) for a, b in lid[1:]] + [(a, -0.35, b) for a, b in lid[:0:-1]], tone(colour, 0.7))
    side.shape(lid, colour, edge=GOLD, line=4)
    for v in (0.24, -0.24):
        s.stroke([(a, v, b) for a, b in lid[1:]] + [(-0.23, v, 0)], GOLD, 5, outlined=True)
    front.rect(0, 0.2, 0.13, 0.17, GOLD)
    for a, b in ((-0.5, 0.6), (0.45, 0.8)):
        star(s.card(), a, b, 0.1, WHITE, 4)


scenery(chest, "treasure", 1.5, colour=TIMBER)
scenery(chest, "treasure_jewelled", 1.5, colour=PURPLE)


def ad_gift(s):
    card = s.card()
    card.stroke([(0, 0.4), (0.04, 1.0)], WHITE, 2)
    card.ball(0.04, 1.2, 0.28, 0.31, BLUE)
    card.shape([(-0.05, 1.06), (0.19, 1.2), (-0.05, 1.34)], WHITE, line=0)
    for wall in s.box(0, 0, 0, 0.44, 0.44, 0.38, RED):
        wall.rect(0, 0, 0.11, 0.38, LEMON, line=1.4)
    for side in (-1, 1):
        card.blob([(0, 0.4), (side * 0.13, 0.62), (side * 0.26, 0.48)], LEMON)


scenery(ad_gift, density=1.5)


@scenery
def slot_marker(s):
    """Shows where a decoration may go."""
    s.floor().oval(0, 0, 0.36, 0.36, WHITE, line=0, opacity=0.35)
    for start in range(0, 360, 45):
        s.floor().stroke(arc(0, 0, 0.36, 0.36, start, start + 24, 3), WHITE, 4)
    for a, b in ((0.12, 0), (0, 0.09)):
        s.card().stroke([(-a, -b), (a, b)], WHITE, 5)


def cloud(s):
    card = s.card()
    for count, wide, b in ((3, 3.4, 0.6), (5, 5.2, 0), (4, 3.9, -0.5)):
        puffs = [(a, b + s.random.uniform(-0.18, 0.18), s.random.uniform(0.7, 1.05)) for a in spread(count, wide)]
        for paint, shrink, lift in (("#cbdcf4", 1, 0), ("#e6effb", 0.93, 0.06), ("#ffffff", 0.74, 0.23)):
            for a, height, radius in puffs:
                card.oval(a - lift * 0.5, height + lift * radius * 0.85, radius * shrink, radius * shrink * 0.85, paint,
                          line=0)


scenery(cloud, "cloud_a", 0.5)
scenery(cloud, "cloud_b", 0.5)
