"""What the player can put in a decoration slot: deco_<family>_<variant>. See docs/town.md."""
from _town import *

DENSITY = 1.25  # They are also shown large, as the icons of the change popup.


def variant(draw, name=None, **arguments):
    register(f"deco_{name or draw.__name__}", draw, DENSITY, **arguments)
    return draw


def pedestal(s, high=0.35):
    s.box(0, 0, 0, 0.5, 0.5, high, CREAM)
    s.box(0, 0, high, 0.58, 0.58, 0.06, WHITE)
    return high + 0.06


@variant
def bench_wood(s):
    s.box(0.18, 0, 0.3, 0.06, 1.0, 0.42, WOOD, PLANKS)
    table(s, 0, 0, 0.42, 1.0, WOOD, 0.32)
    s.box(0, 0, 0.32, 0.34, 0.9, 0.06, RED)


@variant
def bench_iron(s):
    back = s.left_wall(0.2)
    for a in spread(3, 0.96):
        back.stroke(arc(a, 0.55, 0.15, 0.22), WHITE, 4, outlined=True)
        heart(back, a, 0.56, 0.07, PINK)
    table(s, 0, 0, 0.42, 1.0, WHITE, 0.3)
    s.box(0, 0, 0.3, 0.36, 0.92, 0.06, TEAL)


@variant
def bench_swing(s):
    s.shadow(0, 0, 0.6, 1.2)
    s.stroke([(0.3, 0.6, 0), (0, 0.6, 1.3), (-0.3, 0.6, 0)], WOOD, 6, outlined=True)
    s.box(0.15, 0, 0.35, 0.05, 0.85, 0.3, LEMON)
    s.box(0, 0, 0.3, 0.36, 0.85, 0.08, LEMON)
    for v in (0.4, -0.4):
        s.post(0, v, 0.9, SAND, 1.5, 0.38)
    s.stroke([(0.3, -0.6, 0), (0, -0.6, 1.3), (-0.3, -0.6, 0)], WOOD, 6, outlined=True)
    garland(s, [(0, v, 1.32) for v in reversed(spread(6, 1.4))])


@variant
def bench_sleigh(s):
    # A red sleigh on curled gold runners, its seat under a tartan rug: Christmas at the front gate.
    s.shadow(0, 0, 0.5, 1.2, 0.6)
    for u in (0.16, -0.16):
        runner = [(u, 0.5, 0.1), (u, 0.5, 0.02), (u, -0.45, 0.02), (u, -0.62, 0.12), (u, -0.6, 0.3), (u, -0.48, 0.3)]
        s.stroke(runner, GOLD, 5, smooth=True, outlined=True)
        for v in (0.3, -0.3):
            s.post(u, v, 0.18, GOLD, 3.5, 0.02)
    back = s.left_wall(0.2, 0, 0.2)
    back.shape([(0.45, 0), (0.45, 0.62), (0.3, 0.72), (0.1, 0.62), (-0.2, 0.55), (-0.42, 0.3), (-0.45, 0)], RED)
    back.stroke([(0.42, 0.6), (0.28, 0.68), (0.1, 0.58), (-0.2, 0.51), (-0.4, 0.28)], GOLD, 3)
    for wall in s.box(0, 0, 0.2, 0.42, 0.9, 0.24, RED):
        wall.stroke([(-wall.width / 2 + 0.04, 0.12), (wall.width / 2 - 0.04, 0.12)], GOLD, 3)
    # The rug lies over the seat and hangs down its near side.
    seat = s.floor(0.44)
    seat.rect(0, -0.3, 0.42, 0.5, PINE, line=1.6)
    for v in (-0.17, 0.07):
        seat.stroke([(-0.2, v), (0.2, v)], RED, 2.4)
    for u in (-0.06, 0.1):
        seat.stroke([(u, -0.29), (u, 0.19)], LEMON, 1.6)
    rug = s.left_wall(-0.21, 0, 0.27)
    rug.rect(0.05, 0, 0.5, 0.17, PINE, line=1.6)
    for a in (-0.07, 0.17):
        rug.stroke([(a, 0.01), (a, 0.16)], RED, 2.4)
    rug.stroke([(-0.19, 0.09), (0.29, 0.09)], LEMON, 1.6)
    dash = s.right_wall(-0.45, 0, 0.2)
    dash.shape([(-0.21, 0), (0.21, 0), (0.21, 0.24), (0.02, 0.3), (-0.16, 0.42), (-0.26, 0.34), (-0.21, 0.24)], RED)
    star(dash, 0, 0.14, 0.07)


@variant
def bench_garland(s):
    # The lane's bench dressed for Christmas: snow on its seat and back, a fir garland swagged along the back with
    # red bows and gold baubles, and a lamp lit at its end.
    # A lamp stands at the far end of the bench.
    s.post(0.16, 0.62, 0.78, IRON, 4)
    lantern(s, 0.16, 0.62, 0.76, IRON, 0.7)
    s.card(0.16, 0.62, 1.04).oval(0, 0.02, 0.095, 0.033, WHITE, line=1.2)
    s.box(0.18, 0, 0.3, 0.06, 1.0, 0.42, WOOD, PLANKS)
    s.box(0.18, 0, 0.72, 0.1, 1.04, 0.04, WHITE)
    # The garland hangs in three swags from four bows.
    for i, centre in enumerate(spread(3, 0.96)):
        for a, b in arc(0, 0.68, 0.16, 0.13, 180, 360, 7):
            foliage(s, 0.13, centre + a, b, 0.05, 0.045, PINE)
        bauble = s.card(0.12, centre, 0.47)
        bauble.stroke([(0, 0.04), (0, 0.08)], GOLD, 1.4)
        bauble.oval(0, 0, 0.04, 0.045, (GOLD, RED, GOLD)[i], line=1.2)
        bauble.dot(-0.013, 0.015, 0.012, WHITE, opacity=0.85)
    for v in spread(4, 1.28):
        bow = s.card(0.12, v, 0.68)
        for side in (-1, 1):
            bow.shape([(0, 0), (side * 0.08, 0.05), (side * 0.075, -0.045)], RED, line=1.4)
            bow.shape([(0, 0), (side * 0.03, -0.1), (side * 0.065, -0.08)], RED, line=1.2)
        bow.dot(0, 0, 0.022, tone(RED, -0.6))
    table(s, 0, 0, 0.42, 1.0, PINE, 0.3)
    s.box(0, 0, 0.3, 0.42, 1.0, 0.04, WOOD, PLANKS)
    # Drifts lie along the back of the seat and in its near corner.
    seat = s.floor(0.34)
    seat.blob([(0.2, 0.48), (0.2, -0.2), (0.1, -0.28), (0.04, -0.12), (-0.05, -0.02), (-0.06, 0.16), (-0.15, 0.26),
               (-0.17, 0.42), (-0.08, 0.48)], WHITE, line=1.2)
    seat.blob([(-0.2, -0.26), (-0.18, -0.46), (0.0, -0.47), (0.02, -0.38), (-0.08, -0.34)], WHITE, line=1.2)


variant(lambda s: cat(s.card(0, 0, pedestal(s), 1.1), GOLD), "statue_cat")
variant(lambda s: bird(s.card(0, 0, pedestal(s), 2.0), "#c5d8ea", GOLD, 0.22), "statue_heron")


@variant
def statue_fish(s):
    z = pedestal(s)
    foliage(s, 0, 0, z + 0.12, 0.3, 0.18, SKY)
    card = s.card(0, 0, z)
    card.shape([(0.02, 0.36), (-0.2, 0.1), (0.02, 0.17), (0.24, 0.1)], ORANGE)
    card.shape([(-0.12, 0.5), (-0.36, 0.62), (-0.14, 0.85)], ORANGE)
    card.blob([(0.02, 0.28), (-0.2, 0.6), (-0.08, 0.95), (0.24, 1.05), (0.27, 0.78), (0.1, 0.55)], GOLD)
    for a, b in ((-0.05, 0.58), (-0.06, 0.72), (0.07, 0.7)):
        card.stroke(arc(a, b, 0.05, 0.05, 180, 360, 4), ORANGE, 2.4)
    card.oval(0.1, 0.92, 0.05, 0.05, WHITE, line=1.4)
    card.dot(0.11, 0.92, 0.025, DARK)


@variant
def fountain_birdbath(s):
    column(s, 0, 0, 0, 0.5, CREAM, 0.1)
    basin(s, 0.4, 0.48, 0.15, CREAM, 0.4)
    bird(s.card(0.15, -0.25, 0.62, 0.8, -1), BLUE)


@variant
def fountain_shell(s):
    basin(s, 0.5, 0, 0.2, WHITE)
    card = s.card(0.15, 0.15, 0.22)
    card.shape([(0, 0)] + arc(0, 0.28, 0.45, 0.5, -10, 190, 8), BLUSH)
    for tip in arc(0, 0.28, 0.42, 0.47, 15, 165, 6):
        card.stroke([(0, 0), tip], PINK, 2)
    card.ball(0, 0.1, 0.13, 0.13, WHITE)
    jets(s, 0.4, 0.33, 0.2, 3, 0.2)


@variant
def fountain_frog(s):
    basin(s, 0.5, 0, 0.22, STONE)
    jets(s, 0.7, 0.42, 0.48, 4, 0.28)
    card = s.card(0, 0, 0.22)
    card.ball(0, 0.18, 0.26, 0.22, LEAF)
    for a in (-0.13, 0.13):
        card.oval(a, 0.39, 0.08, 0.08, WHITE)
        card.dot(a, 0.39, 0.035, DARK)
    card.stroke(arc(0, 0.26, 0.14, 0.07, 190, 350), HEDGE, 2.5)


def jack(card, a, b, size, lit=True):
    """A carved pumpkin on a card, its face lit from within."""
    for x, wide in ((-0.09, 0.13), (0.09, 0.13), (0, 0.11)):
        card.ball(a + x * size, b + 0.13 * size, wide * size, 0.15 * size, ORANGE)
    card.stroke([(a, b + 0.27 * size), (a + 0.03 * size, b + 0.35 * size)], HEDGE, 4 * size, outlined=True)
    face = "#fff07a" if lit else DARK
    for x in (-0.06, 0.06):
        card.shape([(a + (x - 0.035) * size, b + 0.15 * size), (a + (x + 0.035) * size, b + 0.15 * size),
                    (a + x * size, b + 0.21 * size)], face, line=1.1)
    mouth = [(a + x * size, b + y * size) for x, y in
             ((-0.09, 0.1), (-0.05, 0.07), (-0.02, 0.09), (0.02, 0.07), (0.05, 0.09), (0.09, 0.1), (0.05, 0.04),
              (-0.05, 0.04))]
    card.shape(mouth, face, line=1.1)


@variant
def lamp_globe(s):
    column(s, 0, 0, 0, 1.3, IRON, 0.045)
    s.card().stroke(arc(0, 1.15, 0.28, 0.18, 180, 360), IRON, 4)
    for a, b in ((-0.28, 1.25), (0.28, 1.25), (0, 1.45)):
        glow(s, a / 2, -a / 2, b, 0.26)
        s.card().ball(a, b, 0.13, 0.13, "#fff0a8")


@variant
def lamp_paper(s):
    s.shadow(0, 0, 0.2)
    s.card().stroke([(-0.1, 0), (-0.12, 1.2), (0.05, 1.55), (0.3, 1.45)], TIMBER, 6, smooth=True, outlined=True)
    for b, colour in ((1.25, RED), (0.93, ORANGE), (0.63, LEMON)):
        glow(s, 0.15, -0.15, b, 0.26)
        s.card().ball(0.3, b, 0.17, 0.15, colour)


@variant
def lamp_mushroom(s):
    for u, v, size, colour in ((0.05, 0.1, 1, TEAL), (-0.05, -0.3, 0.55, PINK)):
        with s.at(u, v, scale=size):
            column(s, 0, 0, 0, 0.8, CREAM, 0.09)
            glow(s, 0, 0, 0.65, 0.45)
            s.dome(0, 0, 0.8, 0.34, 0.36, colour)
            for a, b in ((-0.25, 0.85), (0, 1.02), (0.22, 0.8), (-0.03, 0.72)):
                s.card().dot(a, b, 0.05, "#fff3a0")


@variant
def lamp_pumpkin(s):
    # A crooked iron post on the quay hung with lit jack-o'-lanterns, one more at its foot and a bat on its crook.
    s.shadow(0, 0, 0.3)
    column(s, 0, 0, 0, 1.45, IRON, 0.045)
    crook = s.card()
    crook.stroke([(0, 1.4), (0.06, 1.64), (0.32, 1.76), (0.58, 1.62)], IRON, 4, smooth=True, outlined=True)
    crook.stroke([(0, 1.12), (-0.52, 1.2)], IRON, 3.5, outlined=True)
    for a, top, size in ((0.58, 1.62, 1.15), (-0.5, 1.2, 1.05)):
        b = top - 0.16 - 0.35 * size
        crook.stroke([(a, top), (a, b + 0.3 * size)], DARK, 1.6)
        glow(s, a / 2, -a / 2, b + 0.15 * size, 0.22 * size)
        jack(crook, a, b, size)
    glow(s, -0.2, -0.3, 0.2, 0.3)
    jack(s.card(-0.2, -0.3), 0, 0, 1.4)
    bat = s.card(0, 0, 1.84)
    bat.shape([(0.1, 0.07), (0.18, 0.0), (0.22, 0.06), (0.26, -0.01), (0.3, 0.06), (0.34, 0.0), (0.42, 0.07),
               (0.36, -0.08), (0.26, -0.07), (0.16, -0.08)], DARK, line=1.2)
    for a in (0.24, 0.28):
        bat.dot(a, -0.02, 0.012, LEMON)


@variant
def planter_barrel(s):
    with s.at(scale=1.3):
        barrel(s, 0, 0, top=SOIL)
    bush(s, 0, 0, 0.38, LEAF, RED, 0.6)


@variant
def planter_urn(s):
    s.lathe(0, 0, [(0.16, 0), (0.1, 0.1), (0.28, 0.36), (0.2, 0.6), (0.26, 0.68)], BLUE, stripe=WHITE, top=SOIL)
    flowers(s, 0, 0, 0.68, 0.2, (LEMON, WHITE), 9)


@variant
def planter_boot(s):
    s.shadow(0, 0, 0.3)
    s.card().shape([(-0.3, 0), (-0.3, 0.7), (0.1, 0.7), (0.1, 0.3), (0.38, 0.22), (0.44, 0)], GOLD, line=4)
    s.card().rect(0.07, -0.04, 0.78, 0.09, TIMBER)
    s.card().stroke([(-0.21, 0.2), (-0.21, 0.6)], WHITE, 4, opacity=0.7)
    flowers(s, -0.05, 0.05, 0.66, 0.17, (PINK, LILAC), 7)


@variant
def planter_summer(s):
    # A seaside bucket of sunflowers, with a spade stuck in beside them.
    s.shadow(0, 0, 0.3)
    s.lathe(0, 0, [(0.2, 0), (0.24, 0.2), (0.28, 0.5)], SKY, stripe=WHITE, top=SOIL)
    s.card().stroke([(-0.3, 0.5), (-0.1, 0.78), (0.1, 0.78), (0.3, 0.5)], RED, 4, smooth=True, outlined=True)
    flowers(s, 0, 0, 0.5, 0.2, (LEMON, ORANGE), 6)
    s.card(0.25, -0.2).stroke([(0, 0.2), (0.05, 0.9)], TIMBER, 4, outlined=True)
    s.card(0.25, -0.2).shape([(-0.06, 0.1), (0.1, 0.1), (0.08, 0.3), (-0.04, 0.3)], RED, line=3)


def holly_leaf(card, a, b, angle, length):
    """A holly leaf from (a, b) along `angle` (degrees, 0 to the right), three spikes a side."""
    cos, sin = math.cos(math.radians(angle)), math.sin(math.radians(angle))
    edge = [(0, 0)]
    for side in (1, -1):
        for i in range(1, 8) if side == 1 else range(7, 0, -1):
            share = i / 8
            edge.append((share * length, side * length * (0.26 * math.sin(math.pi * share) + 0.09 * (i % 2 == 0))))
        if side == 1:
            edge.append((length, 0))
    card.shape([(a + x * cos - y * sin, b + x * sin + y * cos) for x, y in edge], HEDGE, line=1.6)
    card.stroke([(a, b), (a + length * 0.85 * cos, b + length * 0.85 * sin)], tone(HEDGE, -1), 1.4)


@variant
def planter_christmas(s):
    # A red tub of holly with a dusting of snow, a gold bow on its front and a candy cane stuck in.
    s.lathe(0, 0, [(0.19, 0), (0.23, 0.1), (0.25, 0.4), (0.28, 0.46)], RED, top=SOIL)
    for z in (0.12, 0.36):
        s.floor(z).stroke(arc(0, 0, 0.245, 0.245, 135, 315), GOLD, 3.5)
    cane = s.card(0.16, -0.2, 0.3)
    hook = [(0, 0), (0, 0.62), (0.03, 0.72), (0.11, 0.75), (0.18, 0.69), (0.19, 0.6)]
    cane.stroke(hook, WHITE, 5, smooth=True, outlined=True)
    for b in (0.08, 0.22, 0.36, 0.5, 0.62):
        cane.stroke([(-0.02, b), (0.02, b + 0.05)], RED, 3)
    cane.stroke([(0.12, 0.75), (0.16, 0.71)], RED, 3)
    bush(s, 0, 0, 0.36, PINE, RED, z=0.42)
    top = s.card(0, 0, 0.42)
    # Spiky holly leaves spill over the rim.
    for a, b, angle in ((-0.26, 0.1, 200), (0.26, 0.12, -20), (-0.1, 0.0, 235), (0.12, 0.02, 300)):
        holly_leaf(top, a, b, angle, 0.22)
    for a, b in ((-0.14, 0.42), (0.08, 0.46), (0.22, 0.32), (-0.25, 0.26)):
        top.oval(a, b, 0.07, 0.035, WHITE, line=1.2)
    bow = s.card(-0.19, -0.19, 0.26)
    for side in (-1, 1):
        bow.shape([(0, 0), (side * 0.13, 0.07), (side * 0.12, -0.07)], GOLD, line=1.6)
        bow.shape([(0, 0), (side * 0.05, -0.15), (side * 0.1, -0.12)], GOLD, line=1.4)
    bow.dot(0, 0, 0.035, tone(GOLD, -0.6))


@variant
def planter_cauldron(s):
    # A witch's black cauldron on stubby feet, brimming with purple asters, a broom leant against its side.
    s.shadow(0, 0, 0.34)
    for u, v in ((0.15, 0.12), (-0.17, 0.1), (0.02, -0.2)):
        s.post(u, v, 0.1, "#3b3644", 5)
    s.lathe(0, 0, [(0.16, 0.06), (0.26, 0.16), (0.3, 0.32), (0.26, 0.46), (0.27, 0.5)], "#4a4552", top=SOIL)
    s.floor(0.48).stroke(arc(0, 0, 0.27, 0.27, 135, 315), "#6d6778", 3)
    flowers(s, 0, 0, 0.5, 0.2, (PURPLE, LILAC, ORANGE), 9)
    wisp = s.card(0, 0, 0.78)
    for a in (-0.08, 0.1):
        wisp.stroke([(a, 0), (a + 0.05, 0.1), (a - 0.02, 0.2), (a + 0.04, 0.3)], "#b8f07a", 3, smooth=True, opacity=0.55)
    broom = s.card(0.05, -0.32)
    broom.stroke([(0.02, 0.1), (0.22, 0.95)], TIMBER, 4, outlined=True)
    broom.shape([(-0.08, 0.0), (0.1, 0.0), (0.08, 0.26), (0.01, 0.3), (-0.04, 0.28)], STRAW, line=1.6)
    broom.stroke([(-0.04, 0.22), (0.08, 0.22)], RED, 2.4)
    jack(s.card(-0.32, -0.12), 0, 0, 1.0)


def small_tree(s, colour, fruit):
    s.drum(0, 0, 0, 0.36, 0.1, CREAM, top=SOIL)
    with s.at(z=0.1, scale=0.75):
        tree(s, colour, fruit, 0.085)


variant(small_tree, "tree_apple", colour=LEAF, fruit=RED)
variant(small_tree, "tree_cherry", colour=BLUSH, fruit=PINK)
variant(small_tree, "tree_maple", colour=ORANGE, fruit=None)


@variant
def tree_christmas(s):
    # A fir in the tree's tub, with snow on its boughs, a string of fairy lights and a gold star.
    s.drum(0, 0, 0, 0.36, 0.1, CREAM, top=SOIL)
    with s.at(z=0.1, scale=0.66):
        pine(s)
        card = s.card()
        for tier in range(4):
            wide, base = 0.8 - tier * 0.16, 0.45 + tier * 0.5
            for a in spread(3, 1.4 * wide):
                card.oval(a * 0.9, base + 0.2 + abs(a) * 0.1, wide * 0.2, 0.05, WHITE, line=1.4)
        lights = (LEMON, RED, SKY, LEMON, PINK)
        for tier in range(3):
            wide, base = 0.72 - tier * 0.16, 0.72 + tier * 0.5
            swag = arc(0, base + 0.3, wide, 0.22, 200, 340, 6)
            card.stroke(swag, DARK, 1.6)
            for i, (a, b) in enumerate(swag[1:-1]):
                card.dot(a, b, 0.09, "#fff3a0", opacity=0.35)
                card.oval(a, b, 0.045, 0.055, lights[(i + tier) % len(lights)], line=1.2)
    glow(s, 0, 0, 2.08, 0.3)
    star(s.card(0, 0, 2.05), 0, 0, 0.2)


def topiary_pot(s):
    s.box(0, 0, 0, 0.42, 0.42, 0.34, WHITE, PLANKS, top=SOIL)
    s.post(0, 0, 0.4, TIMBER, 5, 0.34)


@variant
def topiary_ball(s):
    topiary_pot(s)
    foliage(s, 0, 0, 0.82, 0.38, 0.34, HEDGE, WHITE, 0.035)
    foliage(s, 0, 0, 1.3, 0.24, 0.22, HEDGE, WHITE, 0.035)


@variant
def topiary_rabbit(s):
    topiary_pot(s)
    for a in (0.02, 0.22):
        s.card().ball(a, 1.42, 0.08, 0.24, LEAF)
    foliage(s, 0, 0, 0.68, 0.36, 0.32, LEAF)
    foliage(s, 0.07, -0.07, 1.08, 0.24, 0.21, LEAF)
    blossom(s.card(), -0.36, 0.56, 0.1, WHITE)
    s.card().dot(0.22, 1.1, 0.025, DARK)


@variant
def topiary_heart(s):
    topiary_pot(s)
    heart(s.card(), 0, 1.02, 0.45, HEDGE)
    for a, b in ((-0.27, 1.1), (0.22, 1.18), (0, 0.95), (0.26, 0.98), (-0.1, 0.8), (0.05, 0.7)):
        blossom(s.card(), a, b, 0.07, RED)


def parasol(s, colour, stripe, finial=None):
    s.shadow(0, 0, 0.5)
    chair(s, 0.3, -0.25, WHITE, colour)
    column(s, 0, 0, 0, 1.3, WHITE, 0.025)
    canopy(s, 1.25, 0.6, 0.5 if stripe == SAND else 0.3, colour, stripe)
    if finial:
        s.dome(0, 0, 1.45, 0.2, 0.16, finial)


variant(parasol, "parasol_stripe", colour=BLUE, stripe=WHITE)
variant(parasol, "parasol_daisy", colour=WHITE, stripe=BLUSH, finial=GOLD)
variant(parasol, "parasol_straw", colour="#e5b95e", stripe=SAND)


@variant
def ornament_gnome(s):
    s.shadow(0, 0, 0.22)
    card = s.card()
    card.ball(0, 0.22, 0.22, 0.24, BLUE)
    card.blob([(-0.17, 0.5), (0, 0.17), (0.17, 0.5)], WHITE)
    card.ball(0, 0.52, 0.13, 0.1, "#f9c9a0")
    card.shape([(-0.2, 0.56), (0.07, 1.02), (0.2, 0.56)], RED)
    card.ball(0, 0.47, 0.05, 0.045, "#f7a08a")
    flowers(s, -0.25, -0.2, 0, 0.25, count=3)


@variant
def ornament_pinwheel(s):
    s.shadow(0, 0, 0.15)
    s.post(0, 0, 0.9, WHITE, 4)
    for (a, b), colour in zip(((1, 0), (0, 1), (-1, 0), (0, -1)), (RED, LEMON, TEAL, PURPLE)):
        s.card(0, 0, 0.9, 0.38).shape([(0, 0), (a, b), ((a - b) / 2, (a + b) / 2)], colour)
    s.card(0, 0, 0.9).ball(0, 0, 0.05, 0.05, WHITE)
    flowers(s, 0, 0, 0, 0.22, count=4)


@variant
def ornament_birdhouse(s):
    s.shadow(0, 0, 0.2)
    s.post(0, 0, 0.8, WOOD, 6)
    front, _ = s.box(0, 0, 0.8, 0.32, 0.32, 0.32, BLUSH)
    front.oval(0, 0.17, 0.06, 0.07, DARK)
    hip_roof(s, 0, 0, 1.12, 0.2, 0.2, 0.3, TEAL)
    bird(s.card(0, 0, 1.4, 0.6), LEMON)


@variant
def ornament_jackolantern(s):
    # A big carved pumpkin on a hay bale, a little one at its foot and a crow on the bale's far corner.
    s.shadow(0, 0, 0.4, 0.45)
    for wall in s.box(0, 0, 0, 0.5, 0.62, 0.3, "#e3c46a", top="#efd585"):
        for b in (0.1, 0.2):
            wall.stroke([(-wall.width / 2 + 0.04, b), (wall.width / 2 - 0.04, b)], "#c9a54a", 1.6)
    crow = s.card(0.18, -0.26, 0.3)
    crow.ball(0, 0.08, 0.07, 0.06, DARK)
    crow.ball(0.05, 0.15, 0.04, 0.04, DARK)
    crow.shape([(0.08, 0.16), (0.15, 0.14), (0.08, 0.13)], GOLD, line=1)
    crow.shape([(-0.05, 0.07), (-0.17, 0.03), (-0.06, 0.03)], DARK, line=1)
    glow(s, 0, 0, 0.5, 0.36)
    jack(s.card(0.02, 0.05, 0.3), 0, 0, 2.0)
    jack(s.card(-0.3, -0.3), 0, 0, 1.0)
    flowers(s, -0.3, 0.25, 0, 0.12, (ORANGE, LEMON), 3)


def bed(s, plant, count=9):
    s.box(0, 0, 0, 0.9, 0.9, 0.14, CREAM)
    s.floor(0.14).rect(0, -0.38, 0.76, 0.76, SOIL, line=1.5)
    side = spread(round(math.sqrt(count)), 0.76) if count else []
    for u, v in sorted(((u, v) for u in side for v in side), key=lambda p: -sum(p)):
        with s.at(u, v, 0.14):
            plant(s)


def tulip(s):
    tuft(s, 0, 0, LEAF, 0.22)
    s.post(0, 0, 0.25, LEAF, 1.5)
    s.card(0, 0, 0.25).shape([(-0.08, 0.17), (-0.03, 0.11), (0, 0.19), (0.03, 0.11), (0.08, 0.17), (0.07, 0.03),
                              (0, -0.01),
                              (-0.07, 0.03)], s.random.choice((RED, RED, PINK)), line=1.8)


def peony(s):
    foliage(s, 0, 0, 0.12, 0.22, 0.15, HEDGE)
    card = s.card(0, 0, 0.3)
    blossom(card, 0, 0, 0.19, "#f0609a")
    blossom(card, 0, 0.02, 0.11, "#ffb9d5")


def sunflower(s):
    flower(s, 0, 0, 0, GOLD, 0.55, 0.17)
    s.card().ball(0, 0.55, 0.08, 0.08, TIMBER)


def wilted(s):
    tuft(s, 0, 0, STRAW, 0.2)
    s.card().stroke([(0, 0), (0.01, 0.25), (0.09, 0.27), (0.13, 0.15)], TIMBER, 3, smooth=True)
    s.card().oval(0.13, 0.13, 0.04, 0.05, "#a3795a", line=1.4)


def carrot(s):
    s.card().ball(0, 0.03, 0.07, 0.08, ORANGE)
    with s.at(z=0.08):
        tuft(s, 0, 0, LEAF, 0.24)


def pumpkin(s, size=1.0):
    card = s.card(size=size)
    for a, wide in ((-0.09, 0.13), (0.09, 0.13), (0, 0.11)):
        card.ball(a, 0.13, wide, 0.15, ORANGE)
    card.stroke([(0, 0.27), (0.03, 0.35)], HEDGE, 4, outlined=True)


variant(bed, "bed_tulip", plant=tulip)
variant(bed, "bed_rose", plant=lambda s: bush(s, 0, 0, 0.27, HEDGE, RED), count=4)
variant(bed, "bed_daisy", plant=lambda s: flower(s, 0, 0, 0, WHITE, 0.22, 0.11))
variant(bed, "bed_peony", plant=peony, count=4)
variant(bed, "bed_sunflower", plant=sunflower, count=4)
variant(bed, "bed_withered", plant=wilted)
variant(bed, "bed_empty", plant=None, count=0)
variant(bed, "crop_carrot", plant=carrot)
variant(bed, "crop_pumpkin", plant=pumpkin, count=4)
variant(bed, "crop_cabbage", plant=lambda s: foliage(s, 0, 0, 0.12, 0.2, 0.17, LIME), count=4)


@variant
def rare_lotus(s):
    basin(s, 0.5, 0, 0.25, TEAL, 0.8)
    lily(s, 0.05, -0.28, 0.25, WHITE)
    card = s.card(0, 0, 0.28)
    for a, b in ((-0.4, 0.2), (0.4, 0.2), (-0.24, 0.42), (0.24, 0.42), (0, 0.52)):
        card.blob([(0, 0), (a / 2 - b * 0.22, b / 2 + a * 0.22), (a, b), (a / 2 + b * 0.22, b / 2 - a * 0.22)],
                  mix(PINK, WHITE, b))


variant(small_tree, "rare_magnolia", colour="#fdeef2", fruit=PURPLE)


@variant
def rare_orchid(s):
    pot(s, 0, 0, 0, 0.24, WHITE)
    stem = [(0, 0.42), (-0.08, 0.85), (0.05, 1.18), (0.28, 1.22), (0.45, 1.02)]
    s.card().stroke(stem, HEDGE, 4, smooth=True)
    with s.at(z=0.4):
        tuft(s, 0, 0, HEDGE, 0.45)
    for a, b in stem[1:]:
        blossom(s.card(), a, b, 0.14, "#d783e0")


variant(lambda s: pot(s, 0, 0, 0, 0.24, WHITE), "rare_empty")
variant(lambda s: pedestal(s, 0.12), "vip_empty")


def plinth(s, side, top):
    s.drum(0, 0, 0, 0.62, 0.1, side, top=top)
    if top == GRASS:
        for u, v in ring(10, 0.52):
            blossom(s.card(u, v, 0.12), 0, 0, 0.06, WHITE)
    for u, v in ring(14, 0.52) if top == SKY else ():
        s.floor(0.1).dot(u, v, 0.06, s.random.choice((BLUE, GOLD, WHITE)))


variant(plinth, "plinth_stone", side=STONE, top=CREAM)
variant(plinth, "plinth_mosaic", side=BLUE, top=SKY)
variant(plinth, "plinth_lawn", side=BRICK, top=GRASS)


@variant
def season_halloween(s):
    s.shadow(0, 0, 0.45)
    pumpkin(s, 2.3)
    card = s.card()
    for a in (-0.16, 0.16):
        card.shape([(a - 0.07, 0.34), (a + 0.07, 0.34), (a, 0.47)], LEMON, line=1.6)
    card.shape(arc(0, 0.24, 0.22, 0.14, 180, 360, 6), LEMON, line=1.6)
    card.shape([(-0.42, 0.6), (-0.17, 0.7), (0.1, 1.25), (0.2, 0.7), (0.42, 0.6), (0, 0.55)], PURPLE)
    with s.at(-0.1, -0.5):
        pumpkin(s)


@variant
def season_christmas(s):
    with s.at(scale=0.72):
        pine(s)
    for index, (a, b) in enumerate(((-0.35, 0.45), (0.3, 0.5), (0, 0.7), (-0.22, 0.9), (0.2, 1.05), (-0.05, 1.35))):
        s.card().ball(a, b, 0.065, 0.065, (RED, GOLD, WHITE)[index % 3])
    star(s.card(), 0, 2.1, 0.18)
    for u, v, colour in ((-0.4, 0.1, RED), (-0.1, -0.42, BLUE)):
        for wall in s.box(u, v, 0, 0.26, 0.26, 0.22, colour):
            wall.stripes(GOLD, 3)


@variant
def season_spring(s):
    s.lathe(0, 0, [(0.32, 0), (0.42, 0.3)], WOOD, courses=True, top=LIME)
    handle = arc(0, 0.3, 0.56, 0.8, 0, 180, 8)
    s.card().stroke(handle, WOOD, 6, smooth=True, outlined=True)
    for (u, v), colour in zip(ring(4, 0.2, 0.4), (PINK, SKY, LEMON, LILAC)):
        s.card(u, v, 0.3).ball(0, 0.15, 0.15, 0.21, colour)
    garland(s, s.card().points(handle[3:6]), BLUSH)


@variant
def season_summer(s):
    s.floor().blob(wobbly(s, 0, 0, 0.55, 0.55), SAND, line=0)
    for u, v, high in ((0.1, 0.1, 0.7), (-0.25, 0.25, 0.35), (0.25, -0.25, 0.35)):
        s.drum(u, v, 0, 0.17, high, SAND, courses=True)
        s.cone(u, v, high, 0.19, 0.25, "#e9c27a")
    flag(s, 0.1, 0.1, 0.93, RED, 0.35)
    s.card(-0.3, -0.25).ball(0, 0.14, 0.16, 0.16, TEAL)


@variant
def vip_throne(s):
    s.left_wall(0.2).arch(0, 0.2, 0.6, 1.0, RED, edge=GOLD, line=9)
    s.box(0, 0, 0, 0.5, 0.6, 0.35, GOLD, top=RED)
    star(s.card(0.2, 0, 1.3), 0, 0, 0.16)


@variant
def vip_harp(s):
    card = s.card(0, 0, pedestal(s, 0.12))
    for a in spread(5, 0.5):
        card.stroke([(a, 0.3 + a), (a, 0.95)], WHITE, 1.6)
    card.stroke([(-0.3, 0), (-0.32, 1.1), (-0.05, 0.98), (0.35, 0.95), (0.3, 0.6), (-0.3, 0)], GOLD, 8, outlined=True)


@variant
def vip_peacock(s):
    card = s.card(0, 0, pedestal(s, 0.2))
    card.shape(arc(0, 0.2, 0.6, 0.7, -10, 190, 10), TEAL)
    for a, b in arc(0, 0.2, 0.47, 0.56, 5, 175, 6):
        card.oval(a, b, 0.07, 0.085, BLUE, edge=GOLD, line=4)
    bird(s.card(0, 0, 0.26, 1.3), BLUE, GOLD, 0.14)


@variant
def vip_balloon(s):
    s.drum(0, 0, 0, 0.18, 0.25, WOOD, courses=True, top=TIMBER)
    for side in (-1, 1):
        s.card().stroke([(side * 0.22, 0.25), (side * 0.25, 0.7)], TIMBER, 2)
    s.lathe(0, 0, [(0.13, 0.65)] + arc(0, 1.2, 0.42, 0.5, -35, 90, 7), PURPLE, stripe=GOLD)


@variant
def vip_crystal(s):
    z = pedestal(s, 0.15)
    for u, v, high, colour in ((0.05, 0.05, 0.8, LILAC), (-0.15, 0.12, 0.4, SKY), (0.05, -0.17, 0.5, BLUSH)):
        s.lathe(u, v, [(0.08, z), (0.14, z + high), (0.01, z + high + 0.25)], colour, sides=6)


variant(lambda s: lemon(s.card(0, 0, pedestal(s)), 0, 0.27, 0.34), "vip_lemon")


@variant
def vip_telescope(s):
    s.shadow(0, 0, 0.3)
    for u, v in ring(3, 0.3):
        s.rod((u, v, 0), (0, 0, 0.7), TIMBER, 4)
    s.card().stroke([(-0.35, 0.6), (0.1, 0.85)], GOLD, 11, outlined=True)
    s.card().stroke([(0.05, 0.82), (0.42, 1.03)], BLUE, 19, outlined=True)


@variant
def vip_crown(s):
    card = s.card(0, 0, pedestal(s))
    card.ball(0, 0.05, 0.36, 0.13, RED)
    card.shape([(-0.25, 0.1), (-0.33, 0.55), (-0.14, 0.35), (0, 0.62), (0.14, 0.35), (0.33, 0.55), (0.25, 0.1)], GOLD)
    for a, colour in ((-0.15, TEAL), (0, RED), (0.15, TEAL)):
        card.ball(a, 0.21, 0.045, 0.055, colour)


# The decorations that offers sell.


@variant
def bench_arbour(s):
    # A white bench under a rose arbour: a trellis arch behind it, climbing roses over its crown and down its posts.
    s.shadow(0, 0, 0.5, 1.25)
    crown = [(0.24, v, 0.95 + 0.42 * math.cos(math.pi * v / 1.24)) for v in spread(9, 1.24)]
    for v in (0.62, -0.62):
        s.post(0.24, v, 0.95, WHITE, 5)
    s.stroke(crown, WHITE, 5, smooth=True, outlined=True)
    for i, (u, v, z) in enumerate(crown[1:-1]):
        foliage(s, u, v, z, 0.15, 0.12, HEDGE)
        blossom(s.card(u, v, z + 0.03), 0.02, 0.02, 0.07, (RED, PINK)[i % 2])
    for v, z in ((0.62, 0.55), (-0.62, 0.4), (0.62, 0.22), (-0.62, 0.75)):
        foliage(s, 0.24, v, z, 0.09, 0.12, HEDGE)
        blossom(s.card(0.24, v, z + 0.02), 0, 0, 0.055, PINK)
    s.box(0.14, 0, 0.3, 0.05, 0.96, 0.36, WHITE, PLANKS)
    table(s, 0, 0, 0.4, 0.96, WHITE, 0.3)
    s.box(0, 0, 0.3, 0.34, 0.86, 0.06, PINK)
    blossom(s.card(-0.32, -0.55), 0, 0.12, 0.08, RED)


@variant
def statue_anniversary(s):
    # The first year's keepsake: a gilded little lighthouse on the statue's plinth, its lamp lit, a red ribbon tied
    # round its waist and a star over its cap.
    z = pedestal(s)
    s.lathe(0, 0, [(0.2, z), (0.16, z + 0.45), (0.12, z + 0.9)], GOLD, stripe=WHITE, band=3)
    s.drum(0, 0, z + 0.9, 0.17, 0.05, WHITE)
    glow(s, 0, 0, z + 1.06, 0.32)
    s.drum(0, 0, z + 0.95, 0.1, 0.16, "#fff3a0")
    s.dome(0, 0, z + 1.11, 0.14, 0.14, RED)
    ribbon = s.card(0, 0, z + 0.4)
    ribbon.stroke(arc(0, 0.05, 0.19, 0.05, 180, 360, 6), RED, 5)
    for side in (-1, 1):
        ribbon.shape([(side * 0.02, 0), (side * 0.15, 0.07), (side * 0.14, -0.07)], RED, line=1.6)
        ribbon.shape([(side * 0.02, 0), (side * 0.07, -0.2), (side * 0.12, -0.17)], RED, line=1.4)
    ribbon.dot(0, 0, 0.035, tone(RED, -0.6))
    star(s.card(0, 0, z + 1.38), 0, 0, 0.12)


@variant
def parasol_party(s):
    # A garden party: a pink and lemon canopy over a table with a layered cake, bunting strung to a post and
    # balloons tied to the table.
    s.shadow(0, 0, 0.6)
    s.post(0.05, 0.75, 0.95, TIMBER, 4)
    pennants(s, (0, 0, 1.15), (0.05, 0.75, 0.92), 0.15, (PINK, LEMON, SKY, LILAC))
    table(s, 0, 0, 0.62, 0.62, WHITE, 0.42)
    column(s, 0, 0, 0.42, 0.9, WHITE, 0.025)
    s.drum(0.12, -0.12, 0.42, 0.13, 0.09, BLUSH)
    s.drum(0.12, -0.12, 0.51, 0.09, 0.07, WHITE)
    s.card(0.12, -0.12, 0.58).oval(0, 0.02, 0.025, 0.035, RED, line=1.2)
    canopy(s, 1.25, 0.62, 0.32, PINK, LEMON)
    for u, v, z, colour in ((-0.3, -0.3, 1.0, SKY), (-0.18, -0.42, 1.12, LEMON), (-0.38, -0.14, 1.08, LILAC)):
        s.stroke([(-0.28, -0.28, 0.42), (u, v, z)], DARK, 1.2)
        card = s.card(u, v, z)
        card.ball(0, 0.1, 0.09, 0.11, colour)
        card.shape([(-0.02, 0), (0.02, 0), (0, 0.02)], colour, line=1)


@variant
def ornament_windmill(s):
    # A garden windmill: a white stone tower under a red cap, its four sails set turning in the breeze.
    s.shadow(0, 0, 0.28)
    s.lathe(0, 0, [(0.2, 0), (0.16, 0.5), (0.13, 0.72)], CREAM, courses=True)
    s.cone(0, 0, 0.72, 0.16, 0.24, RED)
    front = s.card(-0.14, -0.14, 0.2)
    front.arch(0, 0, 0.1, 0.16, TIMBER)
    hub = s.card(-0.12, -0.12, 0.78)
    for angle in (35, 125, 215, 305):
        a, b = math.sin(math.radians(angle)), math.cos(math.radians(angle))
        sail = [(a * 0.05 - b * 0.05, b * 0.05 + a * 0.05), (a * 0.5 - b * 0.06, b * 0.5 + a * 0.06),
                (a * 0.5 + b * 0.06, b * 0.5 - a * 0.06), (a * 0.05 + b * 0.05, b * 0.05 - a * 0.05)]
        hub.shape(sail, WHITE, edge=TIMBER, line=2)
        hub.stroke([(0, 0), (a * 0.5, b * 0.5)], TIMBER, 2)
    hub.dot(0, 0, 0.04, GOLD)
    flowers(s, -0.3, 0.2, 0, 0.14, (PINK, LEMON), 3)


@variant
def topiary_flowerdress(s):
    # Spring's flower dress: a clipped lady of box in a skirt sewn with blossoms, a posy at her waist and a straw
    # hat with a pink ribbon on her head.
    topiary_pot(s)
    s.cone(0, 0, 0.4, 0.42, 0.95, HEDGE)
    skirt = s.card(0, 0, 0.4)
    for i, (a, b) in enumerate(((-0.24, 0.12), (0.0, 0.08), (0.22, 0.14), (-0.12, 0.32), (0.12, 0.36),
                                (-0.04, 0.54), (0.16, 0.58))):
        blossom(skirt, a, b, 0.06, (PINK, LEMON, WHITE, LILAC)[i % 4])
    foliage(s, 0, 0, 1.28, 0.16, 0.14, HEDGE)
    blossom(s.card(0, 0, 1.02), -0.1, 0.0, 0.08, RED)
    hat = s.card(0, 0, 1.42)
    hat.oval(0, 0, 0.24, 0.06, STRAW)
    hat.ball(0, 0.07, 0.12, 0.09, STRAW)
    hat.stroke([(-0.11, 0.04), (0.11, 0.04)], PINK, 3)
    hat.shape([(0.1, 0.04), (0.22, -0.06), (0.16, -0.1)], PINK, line=1.2)
