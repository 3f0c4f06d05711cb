"""Paving comes in square tiles that the layout repeats, so a restored street ripples into place."""
from _town import *

TILE = 1.5


def slab_base(s, colour):
    """The bed of a tile. A ruin's is a ragged patch of mud."""
    if s.ruined:
        with s.fresh():
            s.floor().blob(wobbly(s, 0, 0, 1.0, 1.0, 12, 0.1), "#b9ab7c", line=0)
        return
    for z, paint in ((-0.05, tone(colour, -1.2)), (0, colour)):
        s.floor(z).rect(0, -TILE / 2, TILE, TILE, paint, line=1.4, edge=paint)


def stone(s, u, v, long, deep, colour):
    if not s.survives(0.55):
        return
    shake = 0.04 if s.ruined else 0.004
    corners = [(u + a * (long / 2 - 0.04) + s.random.uniform(-shake, shake),
                v + b * (deep / 2 - 0.04) + s.random.uniform(-shake, shake))
               for a, b in ((-1, -1), (1, -1), (1, 1), (-1, 1))]
    paint = tone(colour, s.random.uniform(-0.25, 0.55))
    s.floor(-0.012).shape(corners, tone(paint, -0.8), line=4.5, edge=tone(paint, -0.8))
    s.floor(0.004).shape(corners, paint, line=4.5, edge=paint)


def overgrow(s):
    for u, v in scatter(s, 3, 0.6, 0.6) if s.ruined else ():
        tuft(s, u, v, WEED, s.random.uniform(0.12, 0.24))


def setts(s, colours, rows, columns, bond=True):
    """Stones in rows; without a bond they are laid as a chequer of the colours."""
    slab_base(s, tone(colours[0], -0.55))
    long = TILE / columns
    for row, v in enumerate(reversed(spread(rows, TILE))):
        shifted = bond and row % 2
        for column, u in enumerate(spread(columns + shifted, TILE + shifted * long)):
            left, right = max(u - long / 2, -TILE / 2), min(u + long / 2, TILE / 2)
            paint = s.random.choice(colours) if bond else colours[(row + column) % len(colours)]
            stone(s, (left + right) / 2, v, right - left, TILE / rows, paint)
    overgrow(s)


def gravel(s, colour="#f6e7c8"):
    slab_base(s, colour)
    for _ in range(60):
        u, v = (s.random.uniform(-0.68, 0.68) for _ in "uv")
        s.floor().dot(u, v, s.random.uniform(0.012, 0.03), tone(colour, s.random.choice((-0.7, 1.8))))
    overgrow(s)


def rosette(s):
    setts(s, (CREAM, "#f6ddb0"), 2, 2, bond=False)
    for size, paint in ((0.42, "#efb08a"), (0.16, CREAM)) if s.whole else ():
        star(s.floor(), 0, 0, size, paint, 4)


def boardwalk(s):
    for u in reversed(spread(6, TILE)):
        if s.survives(0.68):
            s.box(u, s.random.uniform(-0.1, 0.1) * s.ruined, -0.07, 0.235, TILE, 0.07,
                  tone("#d9a468", s.random.uniform(-0.3, 0.4)))
    overgrow(s)


def stepping_stones(s):
    gravel(s, "#e9e2d2")
    for u, v in ((0.38, 0.1), (-0.36, -0.1)):
        edge = wobbly(s, u, v, 0.27, 0.33, 7)
        s.floor(-0.03).blob(edge, tone(STONE, -1))
        s.floor(0.02).blob(edge, STONE)


def wheat(s):
    slab_base(s, SOIL)
    if s.ruined:
        for u, v in scatter(s, 4, 0.6, 0.6):
            rock(s, u, v, s.random.uniform(0.1, 0.22))
        overgrow(s)
        return
    for u, v in sorted(((u, v) for u in spread(9, TILE) for v in spread(7, TILE)), key=lambda p: -sum(p)):
        card, high = s.card(u + s.random.uniform(-0.04, 0.04), v), s.random.uniform(0.3, 0.42)
        card.stroke([(0, 0), (0.02, high)], "#d9a63a", 4)
        card.oval(0.025, high, 0.05, 0.12, tone(GOLD, s.random.uniform(0, 1.8)), line=1.2, edge="#c8912f")


restorable("cobbles", colours=("#f0cf94", "#ecc283", "#f3dcae"), rows=6, columns=4)(setts)
restorable("flagstones", colours=("#e4d8c0", "#eddfc2"), rows=4, columns=3)(setts)
restorable("brick_paving", colours=("#e8a583", "#edb592"), rows=6, columns=3)(setts)
restorable("pink_paving", colours=("#fbd3d8", "#fdeee0"), rows=4, columns=4, bond=False)(setts)
restorable("pool_tiles", colours=("#fdf6e3", "#a9e0df"), rows=4, columns=4, bond=False)(setts)
restorable("marble", colours=("#fdf4e2", "#f0dfcf"), rows=2, columns=2, bond=False)(setts)
restorable("chessboard", colours=("#f8f0dc", "#6fb567"), rows=2, columns=2, bond=False)(setts)
for paving in (gravel, rosette, boardwalk, stepping_stones, wheat):
    restorable()(paving)


@scenery
def carpet(s):
    s.floor().rect(0, -0.4, 3.4, 0.8, "#ee8098", edge=GOLD, line=4)
    for u, v in scatter(s, 26, 1.6, 0.33):
        s.floor().dot(u, v, 0.03, s.random.choice((WHITE, BLUSH)))


def dry_patch(s):
    """Parched grass that lies under a ruin and goes with it."""
    for size in (1.35, 1.15, 0.95, 0.7):
        s.floor().blob(wobbly(s, 0, 0, size, size, 14), "#b7ad72", line=0, opacity=0.3)
    for u, v in scatter(s, 7, 1.1, 1.1):
        tuft(s, u, v, s.random.choice((STRAW, WEED)), 0.16)


scenery(dry_patch, density=0.6)
