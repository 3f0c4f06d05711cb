"""The lemon orchard, the flower fair and the farm."""
from _town import *


@scenery
def picnic(s):
    for i, u in enumerate(spread(6, 1.2)):
        for j, v in enumerate(spread(6, 1.2)):
            s.floor().rect(u, v - 0.1, 0.2, 0.2, (WHITE, "#f7aaa0", RED)[i % 2 + j % 2], line=0)
    s.box(0.25, 0.25, 0, 0.4, 0.3, 0.22, WOOD, BRICKS)
    s.right_wall(0.25, 0.25).stroke(arc(0, 0.22, 0.17, 0.22, 0, 180), TIMBER, 4)
    s.drum(0.2, -0.3, 0, 0.08, 0.26, LEMON)
    s.drum(-0.25, 0.05, 0, 0.17, 0.07, WOOD, top=GOLD)


@restorable(lean=14, footprint=(0.9, 0.9))
def lemon_harvest(s):
    ladder(s, (0.1, 0.4, 0), (0.6, 0.4, 1.2))
    for u, v in ((0.3, -0.2), (-0.3, 0.25), (-0.3, -0.35)):
        crate(s, u, v, 0, 0.44, LEMON)


@restorable(footprint=(0.8, 0.8))
def tree_house(s):
    with s.at(-0.25, -0.25, scale=1.95):
        tree(s, HEDGE, LEMON, 0.05)
    with s.at(-0.2, -0.2, 1.35), s.leaning(12):
        s.box(0, 0, 0.01, 1.4, 1.3, 0.08, WOOD)
        front, side = s.box(0.1, 0, 0.09, 0.9, 0.9, 0.75, "#e9b474", PLANKS)
        door(front, 0, RED, 0.34, 0.6)
        porthole(side, 0, 0.42, 0.14)
        gable_end(s, 0.1, 0, 0.84, 0.9, 0.9, 0.5, CREAM)
        gable_roof(s, 0.1, 0, 0.84, 0.9, 0.9, 0.5, TEAL)
        pennants(s, (-0.7, -0.65, 0.02), (0.7, -0.65, 0.02), 0.08)
    ladder(s, (-1.25, -0.2, 0), (-0.9, -0.2, 1.4 if s.whole else 0.7))


@restorable(footprint=(2.8, 2.2))
def press_house(s):
    s.box(0, 0, 0, 2.86, 2.26, 0.45, STONE, BRICKS)
    front, side = s.box(0, 0, 0.45, 2.8, 2.2, 1.35, "#ffe9a0")
    door(front, 0, HEDGE, 1.0, 1.4, -0.45)
    for a in (-0.9, 0, 0.9):
        window(side, a, 0.3, 0.38, 0.6, shutters=HEDGE, arched=True)
    ivy(s, front, 0.85, 1.2)
    gable = gable_end(s, 0, 0, 1.8, 2.8, 2.2, 1.25, WHITE)
    if s.whole:
        lemon(s.card(*gable.point(0, 0.38)), 0, 0, 0.27)
    gable_roof(s, 0, 0, 1.8, 2.8, 2.2, 1.25, "#5fae70")
    s.box(0.3, 0, 2.95, 0.45, 0.45, 0.42, WHITE, PLANKS)
    hip_roof(s, 0.3, 0, 3.37, 0.4, 0.4, 0.4, GOLD)


@restorable(lean=12, footprint=(1, 1))
def lemon_press(s):
    s.post(0, 0.5, 1.3, TIMBER, 11)
    s.drum(0, 0, 0, 0.42, 0.55, WOOD, stripe=SAND, band=1, top=TIMBER)
    heap(s, 0, 0, 0.55, 0.3, LEMON, 0.07)
    s.post(0, 0, 0.8, IRON, 7, 0.75)
    s.post(0, -0.5, 1.3, TIMBER, 11)
    s.rod((0, 0.55, 1.25), (0, -0.55, 1.25), WOOD, 13)
    s.floor(1.55).stroke(arc(0, 0, 0.24, 0.24), RED, 5, outlined=True)
    barrel(s, -0.7, 0.1, top=LEMON)


@restorable(lean=-12, footprint=(1.4, 0.8))
def lemon_wagon(s):
    s.shadow(0, 0, 1.5, 0.8)
    s.rod((-0.6, 0, 0.35), (-1.3, 0, 0.05), TIMBER, 5)
    s.box(0, 0, 0.3, 1.5, 0.8, 0.36, HEDGE, PLANKS, top=TIMBER)
    barrel(s, 0.45, 0, 0.66)
    heap(s, -0.28, 0, 0.66, 0.34, LEMON, 0.08)
    for a in (0.45, -0.45) if s.whole else (0.45,):
        wheel(s.right_wall(-0.44), a, 0.3, 0.3, GOLD)


@restorable(lean=32, footprint=(0.8, 0.8))
def beehives(s):
    for u, v, colour in ((0, 0.42, SKY), (0, -0.42, BLUSH)):
        table(s, u, v, 0.44, 0.44, WOOD, 0.18)
        for tier in range(3):
            front, _ = s.box(u, v, 0.18 + tier * 0.17, 0.44, 0.44, 0.17, WHITE if tier == 1 else colour)
        front.rect(0, -0.3, 0.18, 0.04, DARK, line=0)
        hip_roof(s, u, v, 0.69, 0.28, 0.28, 0.2, GOLD)
    for a, b in ((-0.8, 0.9), (0.1, 1.25), (0.8, 0.7)) if s.whole else ():
        s.card().oval(a, b + 0.05, 0.035, 0.04, WHITE, line=1)
        s.card().oval(a, b, 0.055, 0.04, GOLD, edge=DARK, line=1.6)


@restorable(lean=-7, footprint=(1.9, 1.1))
def caravan(s):
    s.shadow(0, 0, 1.9, 1.1, 1.5)
    front, side = s.box(0, 0, 0.4, 1.9, 1.1, 0.95, PURPLE, PLANKS)
    bow = arc(0, 0.95, 0.62, 0.55, 0, 180, 8)
    for (a0, b0), (a1, b1) in reversed(list(zip(bow, bow[1:]))[:6]):
        s.shape([(u, -a, b + 0.4) for u, a, b in ((-1, a0, b0), (1.05, a0, b0), (1.05, a1, b1), (-1, a1, b1))],
                tone(TEAL, 0.3 - a0 * 1.5) if s.survives(0.75) else DARK, line=1.6)
    front.shape(bow, LEMON, edge=RED, line=6)
    door(front, 0, RED, 0.44, 1.05)
    window(side, 0, 0.35, 0.42, 0.4, shutters=LEMON, box=True)
    ladder(s, (-1.35, 0, 0), (-0.97, 0, 0.42))
    for a in (0.6, -0.6):
        wheel(s.right_wall(-0.6), a, 0.34, 0.34, GOLD)


@restorable(footprint=(2.3, 2.3))
def carousel(s):
    s.drum(0, 0, 0, 1.45, 0.22, PINK, stripe=WHITE, top=CREAM)
    for index, (u, v) in enumerate(ring(8, 1.12, 0.4)):
        if index == 4:
            s.drum(0, 0, 0.22, 0.35, 1.7, TEAL, stripe=GOLD)
        s.post(u, v, 1.7, GOLD, 3.5, 0.22)
        if s.survives(0.5):
            mount = s.card(u, v, 0.35 + index % 2 * 0.14, 1.15, 1 if u + v < 0 else -1)
            horse(mount, WHITE, (PINK, BLUE, PURPLE)[index % 3])
    with s.at(z=2.0 if s.whole else 1.75), s.leaning(9):
        s.drum(0, 0, 0.01, 1.4, 0.2, GOLD)
        canopy(s, 0.2, 1.5, 1.15, PINK)
        flag(s, 0, 0, 1.35, TEAL, 0.5)


@restorable(footprint=(0.8, 2))
def big_wheel(s):
    s.box(0, 0, 0, 0.9, 2.2, 0.15, CREAM)
    wall, hub, radius = s.left_wall(0), 2.45, 1.85
    for v in (0.85, -0.85):
        s.rod((0.35, v, 0.15), (0.1, 0, hub), TEAL, 9)
    rim = arc(0, hub, radius * 0.88, radius, 22, 382, 8)[1:]
    for tip in rim:
        if s.survives(0.75):
            wall.stroke([(0, hub), tip], WHITE, 4, outlined=True)
    wall.stroke(arc(0, hub, radius * 0.5, radius * 0.57), GOLD, 4, outlined=True)
    wall.stroke(arc(0, hub, radius * 0.88, radius, 100, 460 if s.whole else 380, 40), PINK, 8, outlined=True)
    for index, (a, b) in enumerate(rim):
        if s.survives(0.3):
            colour, card = (RED, LEMON, TEAL, LILAC)[index % 4], s.card(*wall.point(a, b))
            card.rect(0, -0.36, 0.4, 0.26, GLASS, line=2)
            card.shape(arc(0, -0.34, 0.26, 0.22, 180, 360, 8), colour)
            card.shape(arc(0, -0.12, 0.28, 0.16, 0, 180, 8), colour)
    for v in (0.85, -0.85):
        s.rod((-0.35, v, 0.15), (-0.1, 0, hub), TEAL, 9)
    blossom(s.card(-0.1, 0, hub), 0, 0, 0.3, LEMON)


@restorable(lean=-12, footprint=(0.8, 0.8))
def balloon_booth(s):
    front, side = s.box(0, 0, 0, 0.75, 0.75, 1.2, LILAC)
    side.stripes(WHITE)
    front.arch(0, 0.5, 0.5, 0.55, DARK, edge=GOLD, line=4)
    canopy(s, 1.2, 0.62, 0.55, PURPLE)
    card = s.card(0.1, -0.55)
    bunch = ((0.3, 2.0, RED), (0.65, 1.85, LEMON), (0.1, 1.7, TEAL), (0.42, 1.6, PINK), (0.75, 1.45, BLUE))
    for a, b, colour in bunch if s.whole else ():
        card.stroke([(0, 0.5), (a, b)], WHITE, 1.4)
        card.ball(a, b, 0.18, 0.21, colour)


@scenery
def topiary_swan(s):
    hedge(s, 0, 0, 0.6, 0.6, 0.25, HEDGE, WHITE)
    bird(s.card(0, 0, 0.25, 2.6), LEAF, LEMON, 0.14)


@scenery
def topiary_cat(s):
    hedge(s, 0, 0, 0.6, 0.6, 0.25, HEDGE, PINK)
    cat(s.card(0, 0, 0.25, 1.4), LEAF)


@restorable(lean=20, footprint=(0.6, 0.6))
def water_pump(s):
    s.box(-0.25, 0, 0, 0.55, 0.45, 0.25, STONE, top=WATER if s.whole else DARK)
    column(s, 0.15, 0, 0, 0.95, TEAL, 0.08)
    s.stroke([(0.15, 0, 0.7), (-0.15, 0, 0.72), (-0.2, 0, 0.58)], TEAL, 7, outlined=True)
    s.stroke([(0.15, 0, 1.0), (0.35, 0, 1.05), (0.5, 0, 0.55)], IRON, 4, smooth=True, outlined=True)
    if s.whole:
        s.post(-0.2, 0, 0.28, GLASS, 3, 0.26)
        s.rod((-0.1, -0.5, 0.1), (-0.35, -0.5, 0.32), RED, 3)
        s.drum(-0.05, -0.5, 0, 0.11, 0.25, RED, top=WATER)


@restorable(lean=9, footprint=(1, 1.8))
def pergola(s):
    s.shadow(0, 0, 1, 1.8, 1.5)
    for u, v in ((0.45, 0.85), (0.45, -0.85), (-0.45, 0.85), (-0.45, -0.85)):
        column(s, u, v, 0, 1.5, WHITE, 0.05)
    for u in (0.45, -0.45):
        s.rod((u, 1.05, 1.52), (u, -1.05, 1.52), WHITE, 7)
    for v in reversed(spread(6, 2)):
        if s.survives(0.5):
            s.rod((0.65, v, 1.6), (-0.65, v, 1.6), WHITE, 5)
        for u in (0.3, -0.5) if s.whole else ():
            s.card(u, v, 1.5).blob([(-0.1, 0), (0.1, 0), (0, -s.random.uniform(0.3, 0.48))], LILAC, line=1.6)
            foliage(s, u, v, 1.64, 0.26, 0.17, LEAF, LILAC)


@restorable(footprint=(2.7, 2.3))
def barn(s):
    front, side = s.box(0, 0, 0, 2.7, 2.3, 1.7, "#de5346", PLANKS)
    timber_frame(front, 1, WHITE)
    front.rect(0, 0, 1.3, 1.3, "#c4453c" if s.whole else DARK, edge=WHITE, line=7)
    for lean in (-1, 1) if s.whole else (1,):
        front.stroke([(lean * 0.63, 0), (-lean * 0.63, 1.28)], WHITE, 6)
    for a in (-0.7, 0.7):
        window(side, a, 0.7, 0.45, 0.45)
    gable = gable_end(s, 0, 0, 1.7, 2.7, 2.3, 1.3, "#de5346")
    gable.rect(0, 0.15, 0.5, 0.55, GOLD if s.whole else DARK, edge=WHITE, line=5)
    gable_roof(s, 0, 0, 1.7, 2.7, 2.3, 1.3, "#8d9bb5")
    if s.whole:
        s.post(-0.6, 0, 0.3, IRON, 3, 3.0)
        bird(s.card(-0.6, 0, 3.28, 1.1), GOLD, RED)


@restorable(footprint=(1.5, 1.5))
def windmill(s):
    s.lathe(0, 0, [(1.0, 0), (0.93, 0.6)], STONE, courses=True)
    s.lathe(0, 0, [(0.9, 0.6), (0.62, 2.7)], WHITE)
    door(s.left_wall(-0.97), 0, BLUE)
    window(s.right_wall(-0.8), 0, 1.1, 0.26, 0.42, arched=True)
    s.dome(0, 0, 2.7, 0.74, 0.85, RED, courses=True)
    for index in range(4 if s.whole else 2):
        cos, sin = math.cos(0.6 + index * math.pi / 2), math.sin(0.6 + index * math.pi / 2)
        sail = Plane(s, (-0.85, 0, 2.75), (0, -cos * 0.9, sin), (0, sin * 0.9, cos))
        if s.whole:
            sail.rect(1.15, 0, 1.4, 0.48, CREAM, edge=TIMBER, line=3)
        for a in spread(5, 1.4):
            if s.survives():
                sail.stroke([(a + 1.15, 0), (a + 1.15, 0.48)], WOOD, 2.6)
        sail.stroke([(0, 0), (1.9, 0)], TIMBER, 6, outlined=True)
    s.card(-0.85, 0, 2.75).ball(0, 0, 0.13, 0.13, GOLD)


@restorable(lean=13, footprint=(0.9, 0.8))
def hen_house(s):
    table(s, 0, 0, 0.8, 0.7, WOOD, 0.3)
    front, side = s.box(0, 0, 0.3, 0.8, 0.7, 0.55, SKY, PLANKS)
    front.arch(0, 0, 0.28, 0.38, DARK)
    porthole(side, 0, 0.28, 0.09)
    gable_end(s, 0, 0, 0.85, 0.8, 0.7, 0.42, WHITE)
    gable_roof(s, 0, 0, 0.85, 0.8, 0.7, 0.42, RED)
    ladder(s, (-0.85, 0, 0), (-0.42, 0, 0.3))
    for u, v, colour in ((0.1, -0.75, WHITE), (-0.6, -0.55, BRICK)) if s.whole else ():
        s.card(u, v).dot(0.12, 0.37, 0.04, RED)
        bird(s.card(u, v), colour)


@restorable(lean=8, footprint=(1, 1))
def hay_bales(s):
    for u, v, z in ((0, 0.26, 0), (0, -0.26, 0), (0.05, 0, 0.36))[:3 if s.whole else 2]:
        _, side = s.box(u, v, z, 0.85, 0.48, 0.36, "#f2cd62", lambda wall, colour: wall.bricks(colour, 0.07, 0.3))
        for a in (-0.22, 0.22):
            s.stroke([side.point(a, 0), side.point(a, 0.36), (u + a, v + 0.24, z + 0.36)], BRICK, 2.5)


@restorable(lean=55, footprint=(0.3, 0.3))
def scarecrow(s):
    s.shadow(0, 0, 0.2)
    card = s.card()
    s.post(0, 0, 1.0, TIMBER, 5)
    card.stroke([(-0.52, 0.95), (0.52, 0.98)], GOLD, 7, outlined=True)
    card.stroke([(-0.4, 0.95), (0.4, 0.98)], RED, 14, outlined=True)
    card.shape([(-0.16, 1.0), (0.16, 1.0), (0.22, 0.45), (0, 0.52), (-0.22, 0.45)], BLUE)
    card.ball(0, 1.2, 0.18, 0.17, SAND)
    card.stroke(arc(0, 1.18, 0.09, 0.06, 200, 340, 5), DARK, 2)
    for a in (-0.06, 0.06):
        card.dot(a, 1.23, 0.02, DARK)
    card.shape([(-0.32, 1.3), (-0.13, 1.37), (0, 1.58), (0.13, 1.37), (0.32, 1.3)], GOLD)


@restorable(lean=-7, footprint=(1.3, 0.7))
def tractor(s):
    s.shadow(0, 0, 1.4, 0.7)
    tyre(s.right_wall(0.38), 0.35, 0.42)
    s.box(0.4, 0, 0.35, 0.55, 0.55, 0.3, LEAF)
    s.box(0.6, 0, 0.65, 0.1, 0.4, 0.32, GOLD)
    front, _ = s.box(-0.3, 0, 0.3, 0.85, 0.48, 0.45, LEAF)
    front.rect(0, 0.06, 0.3, 0.3, CREAM)
    s.post(-0.45, 0, 0.4, IRON, 6, 0.75)
    s.floor(0.92).stroke(arc(0.15, 0, 0.11, 0.11), DARK, 3.5)
    tyre(s.right_wall(-0.36), 0.35, 0.42)
    tyre(s.right_wall(-0.32), -0.5, 0.24)


@restorable(lean=10, footprint=(0.9, 0.4))
def sheep_trough(s):
    s.box(0, 0, 0, 0.9, 0.32, 0.24, WOOD, PLANKS, top=WATER if s.whole else DARK)
    for u, v, facing in ((0.5, -0.6, -1), (-0.55, -0.45, 1)) if s.whole else ():
        s.shadow(u, v, 0.25)
        card = s.card(u, v, facing=facing)
        for a in (-0.15, 0.14):
            card.stroke([(a, 0), (a, 0.2)], DARK, 6)
        foliage(s, u, v, 0.34, 0.35, 0.25, "#fbf6ea")
        card.oval(0.22, 0.5, 0.08, 0.035, DARK)
        card.ball(0.34, 0.42, 0.12, 0.12, "#6b5a60")
        card.dot(0.37, 0.45, 0.022, WHITE)
