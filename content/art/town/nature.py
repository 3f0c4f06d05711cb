"""Trees, bushes, rocks and the rubbish that nature leaves: shared by the whole town."""
from _town import *

restorable()(tree)
restorable()(pine)
scenery(tree, "tree_dark", colour=HEDGE)
scenery(tree, "tree_lime", colour=LIME)
scenery(tree, "tree_autumn", colour=ORANGE)
scenery(tree, "tree_blossom", colour="#f9a8c4", fruit=WHITE, fruit_size=0.045)
scenery(tree, "tree_lemon", colour=HEDGE, fruit=LEMON, fruit_size=0.085)
scenery(lambda s: bush(s, 0, 0, 0.45), "bush")
scenery(lambda s: bush(s, 0, 0, 0.42, LEAF, WHITE), "bush_white")
scenery(lambda s: bush(s, 0, 0, 0.42, LILAC, WHITE), "bush_lilac")
scenery(lambda s: flowers(s, 0, 0, 0, 0.42, count=11), "wildflowers")
scenery(lambda s: flowers(s, 0, 0, 0, 0.45, (WHITE, WHITE, LEMON), 12), "daisies")


def grove(s, kinds):
    """A clump of woodland, so that the forest needs few sprites."""
    for (u, v), kind in zip(ring(5, 1.05, s.random.random()), kinds):
        with s.at(u, v, scale=s.random.uniform(0.95, 1.3)):
            pine(s) if kind is PINE else tree(s, kind)
    bush(s, -1.4, -0.7, 0.42, LEAF)


scenery(grove, "grove_mixed", kinds=(PINE, HEDGE, LEAF, PINE, LEAF))
scenery(grove, "grove_leafy", kinds=(HEDGE, LIME, HEDGE, LEAF, LEAF))
scenery(grove, "grove_pines", kinds=(PINE,) * 5)


@scenery
def bush_rose(s):
    bush(s, 0, 0, 0.48, HEDGE)
    for a, b in scatter(s, 8, 0.42, 0.28):
        blossom(s.card(), a, b + 0.29, 0.095, s.random.choice((PINK, PINK, BLUSH)))


@scenery
def sapling(s):
    with s.at(scale=0.62):
        tree(s, LEAF, LEMON, 0.11)


@scenery
def boulders(s):
    rock(s, 0.1, 0.1, 0.42)
    rock(s, -0.1, -0.4, 0.22)
    tuft(s, -0.4, 0.1, LEAF)


@scenery
def reeds(s):
    for u, v in scatter(s, 4, 0.25, 0.25):
        s.post(u, v, 0.62, HEDGE, 1.5)
        s.post(u, v, 0.14, TIMBER, 6, z=0.55)
        tuft(s, u, v, LEAF, 0.5)


@scenery
def toadstools(s):
    for u, v, size in ((0.1, 0.1, 1), (-0.05, -0.2, 0.65)):
        card = s.card(u, v, 0, size)
        card.rect(0, 0, 0.09, 0.18, CREAM, line=2)
        card.shape(arc(0, 0.16, 0.17, 0.15, 0, 180, 8), RED, line=2)
        for a, b in ((-0.08, 0.21), (0.02, 0.26), (0.09, 0.2)):
            card.dot(a, b, 0.022, WHITE)


@scenery
def weeds(s):
    for u, v in scatter(s, 6, 0.45, 0.45):
        tuft(s, u, v, s.random.choice((WEED, WEED, STRAW)), s.random.uniform(0.3, 0.55))


@scenery
def thistles(s):
    for u, v in scatter(s, 7, 0.55, 0.55):
        high = s.random.uniform(0.5, 0.85)
        s.post(u, v, high, WEED, 2)
        s.card(u, v, high).ball(0, 0, 0.06, 0.07, "#9a86a0")
        tuft(s, u, v, WEED, 0.45)


@scenery
def brambles(s):
    s.shadow(0, 0, 0.65)
    for a in spread(5, 1.1):
        branches(s, s.card(), a, 0.4, a * 1.3, s.random.uniform(0.3, 0.42), 5, 2)
    for u, v, size in ((0.25, 0.25, 0.6), (0.25, -0.4, 0.48), (-0.35, 0.3, 0.45), (-0.25, -0.2, 0.45)):
        thicket(s, u, v, size, s.random.choice(("#7f8c52", "#8d8a58")))
    litter(s, 0.9, 0.9)


@scenery
def dead_leaves(s):
    s.shadow(0, 0, 0.5)
    s.card().blob([(-0.7, 0), (-0.35, 0.25), (0, 0.42), (0.4, 0.24), (0.7, 0), (0, -0.25)], "#85683f")
    for a, b in reversed(scatter(s, 60, 0.72, 0.3)):
        lean = s.random.uniform(-0.06, 0.06)
        s.card().blob([(a - 0.09, b - lean), (a, b + 0.13), (a + 0.09, b + lean + 0.1), (a, b + 0.01)],
                      s.random.choice(("#a57e46", "#8d6a42", STRAW)), line=1.2)


@scenery
def rubble(s):
    for u, v in scatter(s, 8, 0.55, 0.55):
        rock(s, u, v, 0.42 - math.hypot(u, v) * 0.45, weathered(STONE))
    litter(s, 0.9, 0.9)


def log(s, u, v, z, long, radius, bark):
    far, near = s.left_wall(u + long / 2, v, z + radius), s.left_wall(u - long / 2, v, z + radius)
    side = far.points(arc(0, 0, radius * 0.85, radius, -60, 120, 8)) + near.points(arc(0, 0, radius * 0.85, radius,
                                                                                       120, 300, 8))
    s.shape(side, bark)
    s.stroke([(u - long / 2.5, v - radius * 0.7, z + radius), (u + long / 2.2, v - radius * 0.7, z + radius)],
             tone(bark, -1), radius * 45)
    near.oval(0, 0, radius * 0.85, radius, mix(SAND, bark, 0.2))
    near.stroke(arc(0, 0, radius * 0.4, radius * 0.5), bark, 1.6)


@scenery
def fallen_tree(s):
    s.shadow(0, 0, 1.9, 0.5)
    for u in (0.8, 0.1):
        branches(s, s.card(u, 0), 0, 0.3, u, 0.4, 9, 2)
    log(s, 0, 0, 0, 1.9, 0.26, "#77624e")
    litter(s, 1.9, 0.5)


@scenery
def log_seat(s):
    s.shadow(0, 0, 0.9, 0.3)
    log(s, 0, 0, 0, 0.9, 0.17, "#a06a40")
    flowers(s, -0.2, -0.4, 0, 0.2, count=3)


@restorable(footprint=(1.2, 1.2), lean=9)
def timber_stack(s):
    s.shadow(0, 0, 1.2, 1.2)
    for row in range(3):
        for v in reversed(spread(4 - row, 0.3 * (4 - row))):
            log(s, s.random.uniform(-0.4, 0.4) * s.ruined, v, row * 0.29, 1.2, 0.17, "#a06a40")


@restorable(turns=True)
def hedge_row(s):
    hedge(s, 0, 0, 1.0, 0.4, 0.55)


@restorable(turns=True)
def rose_hedge(s):
    hedge(s, 0, 0, 1.0, 0.4, 0.55, LEAF, PINK)


@restorable(footprint=(0.3, 0.3), lean=8)
def cypress(s):
    s.shadow(0, 0, 0.26, height=2)
    trunk(s, 0.5, 0.06)
    for z, wide in ((0.7, 0.38), (1.15, 0.35), (1.58, 0.27), (1.92, 0.17)):
        if s.survives(0.8):
            foliage(s, 0, 0, z, wide, wide + 0.12, PINE if s.whole else STRAW)
        else:
            s.post(0, 0, 0.8, TIMBER, 6, z - 0.4)


@restorable(footprint=(0.4, 0.4))
def palm(s):
    s.shadow(0, 0, 0.45, height=2)
    pot(s, 0, 0, 0, 0.26, TEAL)
    card = s.card()
    card.stroke([(0, 0.45), (0.07, 1.1), (0, 1.75)], WOOD, 12, smooth=True, outlined=True)
    for b in spread(6, 1.1):
        card.stroke([(-0.01, b + 1.1), (0.09, b + 1.08)], TIMBER, 2)
    for a, b in ((-0.45, 0.5), (0.5, 0.48), (-0.85, 0.05), (0.85, 0.02), (-0.55, -0.38), (0.55, -0.4)):
        a, b = (a, b) if s.whole else (a * 0.5, b * 0.4 - 0.6)
        card.blob([(0, 1.75), (a * 0.5, 2.0 + b * 0.6), (a, 1.75 + b), (a * 0.55, 1.76 + b * 0.5)],
                  tone(LEAF, b) if s.whole else STRAW)
    heap(s, 0, 0, 1.68, 0.07, TIMBER, 0.07)


@restorable(footprint=(0.6, 0.6))
def old_oak(s):
    with s.at(scale=1.65):
        tree(s, LEAF)
    for v in (-0.55, -0.9) if s.whole else ():
        s.post(0.1, v, 1.15, SAND, 1.5, 0.35)
    if s.whole:
        s.box(0.1, -0.72, 0.3, 0.2, 0.5, 0.05, RED)


@restorable(footprint=(0.6, 0.6))
def wishing_tree(s):
    with s.at(scale=1.7):
        tree(s, LILAC, WHITE, 0.03)
    for a, z in ((-1.2, 1.25), (-0.65, 0.9), (0.6, 1.0), (1.2, 1.3), (-0.3, 2.3), (0.7, 2.5)) if s.whole else ():
        s.post(a / 2, -a / 2, 0.35, GOLD, 1, z + 0.3)
        lantern(s, a / 2, -a / 2, z, GOLD, 0.75)


@scenery
def maple(s):
    with s.at(scale=1.2):
        tree(s, "#ee6a4e")


@restorable(footprint=(0.5, 0.5))
def willow(s):
    with s.at(scale=1.35):
        tree(s, LIME)
    for a in (-1.15, 1.15, -0.9, 0.9, -0.62, 0.65, -0.35, 0.4) if s.whole else ():
        foot = s.random.uniform(0.35, 0.8)
        s.card().blob([(a * 0.8, 2.1), (a - 0.14, 1.4), (a * 1.05, foot), (a + 0.14, 1.4)], tone(LIME, -a * 0.5),
                      line=1.6)


@restorable(footprint=(0.6, 0.6))
def bamboo(s):
    s.shadow(0, 0, 0.45, height=2)
    for u, v in scatter(s, 8, 0.4, 0.4):
        high, lean = s.random.uniform(1.5, 2.3) * (1 if s.whole else 0.5), (u - v) * (0.4 if s.whole else 1.2)
        card = s.card(u, v)
        card.stroke([(0, 0), (lean, high)], LIME, 6, outlined=True)
        for share in (0.2, 0.4, 0.6, 0.8, 1):
            a, b, side = lean * share, high * share, s.random.choice((-1, 1))
            card.stroke([(a - 0.035, b), (a + 0.035, b)], HEDGE, 2.4)
            if share > 0.5 and s.whole:
                card.blob([(a, b), (a + side * 0.2, b + 0.14), (a + side * 0.42, b + 0.08), (a + side * 0.2, b + 0.02)],
                          LEAF, line=1.5)


def crop_row(s, plant):
    s.box(0, 0, 0, 1.7, 0.42, 0.06, SOIL)
    for u in reversed(spread(5, 1.7)):
        with s.at(u, 0, 0.06):
            plant(s)


def lavender(s):
    foliage(s, 0, 0, 0.13, 0.22, 0.16, "#79a878")
    for a in (-0.2, 0.2, -0.1, 0.1, 0) if s.whole else ():
        s.card().stroke([(a * 0.7, 0.24 - abs(a) * 0.3), (a, 0.44 - abs(a) * 0.5)], tone(PURPLE, 0.6 - a * 3), 7,
                        outlined=True)


def sunflower(s):
    high = s.random.uniform(0.8, 1.1)
    flower(s, 0, 0, 0, GOLD, high if s.whole else 0.7, 0.17)
    if s.whole:
        s.card().ball(0, high, 0.08, 0.08, TIMBER)
        s.card().blob([(0, 0.4), (0.12, 0.55), (0.26, 0.48), (0.14, 0.38)], LEAF, line=1.5)


restorable("lavender_row", footprint=(1.6, 0.3), plant=lavender)(crop_row)
restorable("sunflower_row", footprint=(1.6, 0.3), plant=sunflower)(crop_row)


@scenery
def rockery(s):
    for u, v, size in ((0.3, 0.3, 0.55), (0.2, -0.45, 0.35), (-0.4, 0.35, 0.32)):
        rock(s, u, v, size)
    bush(s, -0.2, -0.15, 0.3, LILAC, WHITE)
    flowers(s, -0.45, -0.35, 0, 0.35, (BLUE, WHITE, PINK), 6)


@scenery
def cactus_rockery(s):
    s.floor().blob(wobbly(s, 0, 0, 0.8, 0.8), SAND, line=0)
    rock(s, 0.4, -0.35, 0.3, BRICK)
    card = s.card(0.2, 0.25)
    for arm in ([(0, 0.5), (-0.27, 0.55), (-0.3, 0.9)], [(0, 0.65), (0.27, 0.7), (0.29, 1.05)], [(0, 0.05), (0, 1.25)]):
        card.stroke(arm, LEAF, 20, smooth=True, outlined=True)
    card.stroke([(-0.04, 0.1), (-0.04, 1.25)], LIME, 4)
    blossom(card, 0, 1.36, 0.09, PINK)
    for u, v in ((-0.35, 0.25), (-0.25, -0.3)):
        s.card(u, v).ball(0, 0.17, 0.2, 0.2, HEDGE)
        blossom(s.card(u, v), 0, 0.37, 0.08, LEMON)


# What a clearing leaves behind: the rubbish carted off in a barrow, so the picture still says what was cleared.


def barrow(s, colour, load):
    s.shadow(0.1, 0, 1.1, 0.6)
    for v in (0.2, -0.2):
        s.rod((-0.35, v, 0.45), (-0.95, v * 1.15, 0.5), WOOD, 5)
        s.post(-0.3, v, 0.3, TIMBER, 4)
    s.box(0.05, 0, 0.25, 0.75, 0.55, 0.3, colour, PLANKS, top=SOIL)
    s.rod((0.4, -0.1, 0.3), (0.62, 0, 0.2), IRON, 4)
    wheel(s.right_wall(0), 0.62, 0.2, 0.2, DARK, 6, 5)
    with s.at(0.05, 0, 0.55):
        load(s)


def bramble_load(s):
    for angle in (-0.9, -0.3, 0.4, 1.0):
        branches(s, s.card(), angle * 0.2, 0.2, angle, s.random.uniform(0.36, 0.46), 5, 2)
    for u, v, size in ((0.2, 0.1, 0.4), (-0.15, 0.15, 0.34), (0.05, -0.15, 0.38)):
        thicket(s, u, v, size, s.random.choice(("#7f8c52", "#8d8a58")))
    for a, b in ((-0.22, 0.42), (0.1, 0.55), (0.28, 0.32), (-0.05, 0.25)):
        s.card(0, -0.25).ball(a, b, 0.055, 0.055, "#5a3a5c")


def leaf_load(s):
    for a, b in reversed(scatter(s, 46, 0.38, 0.28)):
        lift = (0.4 - math.hypot(a, b)) * 1.3
        lean = s.random.uniform(-0.05, 0.05)
        s.card(a, b, lift).blob([(-0.11, -lean), (0, 0.14), (0.11, lean + 0.1), (0, 0.01)],
                                s.random.choice(("#c9803e", ORANGE, "#a57e46", GOLD, "#b5623a")), line=1.2)


def stone_load(s):
    for u, v, size, z in ((0.2, 0.12, 0.25, 0), (-0.15, 0.15, 0.23, 0), (0.15, -0.15, 0.24, 0), (-0.15, -0.12, 0.25, 0),
                          (0.05, 0.08, 0.27, 0.18), (-0.05, -0.05, 0.24, 0.34)):
        rock(s, u, v, size, weathered(STONE), z=z + 0.01)


scenery(barrow, "barrow_brambles", colour=RED, load=bramble_load)
scenery(barrow, "barrow_leaves", colour=HEDGE, load=leaf_load)
scenery(barrow, "barrow_stones", colour=BLUE, load=stone_load)
