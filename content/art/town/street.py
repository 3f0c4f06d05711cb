"""Fences, lamps, benches and other furniture that several areas use."""
from _town import *


@restorable(turns=True, footprint=(1, 0))
def picket_fence(s):
    s.shadow(0, 0, 1, 0.02, 0.3)
    for z in (0.15, 0.36):
        s.rod((-0.5, 0.02, z), (0.5, 0.02, z - 0.12 * s.ruined), CREAM, 4)
    for u in reversed(spread(5, 1)):
        if s.survives(0.7):
            with s.at(u), s.leaning(s.random.uniform(-22, 22)):
                s.right_wall(0).shape([(-0.06, 0), (0.06, 0), (0.06, 0.48), (0, 0.58), (-0.06, 0.48)], "#ffffff",
                                      line=2)


@restorable(turns=True, footprint=(1, 0))
def rail_fence(s):
    s.shadow(0, 0, 1, 0.02, 0.3)
    s.post(0.5, 0, 0.55, TIMBER, 8)
    s.rod((-0.5, 0, 0.2), (0.5, 0, 0.2), WOOD, 6)
    s.rod((-0.5, 0, 0.44), (0.5 if s.whole else 0.3, 0, 0.44 if s.whole else 0), WOOD, 6)
    s.rod((-0.5, 0, 0), (-0.5 - 0.12 * s.ruined, 0, 0.55), TIMBER, 8)


def garden_wall(s, colour, high):
    if s.ruined:
        s.box(0.25, 0, 0, 0.5, 0.3, high * 0.85, colour, BRICKS)
        s.box(-0.25, 0, 0, 0.5, 0.3, high * 0.35, colour, BRICKS)
        return
    _, side = s.box(0, 0, 0, 1, 0.3, high, colour, BRICKS)
    s.box(0, 0, high, 1, 0.38, 0.08, CREAM)
    ivy(s, side, 0.05, high)


restorable("stone_wall", turns=True, footprint=(1, 0.3), colour="#e3d3b4", high=0.66)(garden_wall)
restorable("brick_wall", turns=True, footprint=(1, 0.3), colour=BRICK, high=1.0)(garden_wall)


@restorable(turns=True, footprint=(1, 0.2))
def balustrade(s):
    s.box(0, 0, 0, 1, 0.2, 0.08, CREAM)
    for u in reversed(spread(4, 1)):
        if s.survives():
            s.lathe(u, 0, [(0.04, 0.08), (0.07, 0.18), (0.03, 0.34), (0.05, 0.42)], WHITE, sides=10)
    s.box(0.3 * s.ruined, 0, 0.42, 1 if s.whole else 0.4, 0.18, 0.07, WHITE)


def lamp_post(s, metal, baskets=False):
    s.lathe(0, 0, [(0.11, 0), (0.1, 0.1), (0.05, 0.3), (0.03, 0.45), (0.025, 1.4), (0.06, 1.45)], metal, sides=10)
    if baskets:
        s.card().stroke([(-0.32, 1.2), (0, 1.27), (0.32, 1.2)], metal, 4, smooth=True)
        garland(s, [(-0.16, 0.16, 1.0), (0.16, -0.16, 1.0)], PINK, 0.17)
    lantern(s, 0, 0, 1.45, metal)


restorable("lamp", lean=17, footprint=(0.2, 0.2), metal=IRON)(lamp_post)
restorable("basket_lamp", lean=-15, footprint=(0.2, 0.2), metal="#2f8a84", baskets=True)(lamp_post)
scenery(lamp_post, "gold_lamp", metal=GOLD)


@restorable(lean=13, footprint=(0.4, 0.9), turns=True)
def bench(s):
    s.shadow(0, 0, 0.4, 1)
    for v in (0.42, -0.42):
        s.stroke([(0.2, v, 0.7), (0.16, v, 0), (0.16, v, 0.27), (-0.17, v, 0.27), (-0.17, v, 0)], IRON, 5)
    for u, z in ((0.2, 0.64), (0.18, 0.49), (0.08, 0.3), (-0.04, 0.3), (-0.16, 0.3)):
        if s.survives():
            s.rod((u, 0.5, z), (u, -0.5, z), "#e0a35c", 8)


@scenery
def tulip_tub(s):
    s.lathe(0, 0, [(0.27, 0), (0.33, 0.3)], WOOD, stripe=tone(WOOD, -0.4), band=1, top=SOIL)
    flowers(s, 0, 0, 0.3, 0.24, (RED, LEMON, PINK), 9)


@restorable(lean=58, footprint=(0.5, 0.5))
def urn(s):
    s.box(0, 0, 0, 0.36, 0.36, 0.32, CREAM)
    s.lathe(0, 0, [(0.12, 0.32), (0.05, 0.42), (0.19, 0.55), (0.2, 0.7), (0.26, 0.76)], WHITE, top=SOIL)
    if s.whole:
        bush(s, 0, 0, 0.33, LEAF, PINK, 0.74)


@restorable(lean=11, footprint=(0.9, 0.9))
def stores(s):
    crate(s, 0.25, 0.25, size=0.5)
    crate(s, 0.25, 0.25, 0.43, 0.36, RED)
    barrel(s, 0.2, -0.35)
    barrel(s, -0.35, 0.25)
    if s.ruined:
        wheel(s.left_wall(-0.45, -0.25), 0, 0.28, 0.28)
    else:
        s.card(-0.3, -0.25).ball(0, 0.17, 0.19, 0.2, SAND)


def cart(s, colour, load):
    s.shadow(0, 0, 1.1, 0.6)
    for v in (0.22, -0.22):
        s.rod((-0.4, v, 0.4), (-0.95, v, 0.45), WOOD, 4)
        s.post(-0.4, v, 0.3, TIMBER, 4)
    s.box(0, 0, 0.28, 1.0, 0.6, 0.32, colour, PLANKS, top=SOIL)
    load(s)
    wheel(s.right_wall(-0.34), 0.15, 0.28, 0.28)


def flower_load(s):
    for u, bloom in ((0.3, LEMON), (0, PINK), (-0.3, WHITE)) if s.whole else ():
        bush(s, u, 0, 0.3, LEAF, bloom, 0.56)


def ice_cream_load(s):
    s.box(0, 0, 0.6, 1.06, 0.66, 0.05, WHITE)
    s.post(0.25, 0, 0.85, WHITE, 3, 0.65)
    card = s.card(-0.25, 0, 0.65)
    card.shape([(0, 0), (0.12, 0.3), (-0.12, 0.3)], WOOD)
    card.ball(0, 0.37, 0.14, 0.12, PINK)
    with s.at(0.25):
        canopy(s, 1.45, 0.5, 0.28, PINK)


restorable("flower_cart", lean=-16, footprint=(1, 0.6), colour=TEAL, load=flower_load)(cart)
restorable("ice_cream_cart", lean=-14, footprint=(1, 0.6), colour=SKY, load=ice_cream_load)(cart)


def stall(s, colour, goods, sign=None):
    for v in (0.65, -0.65):
        s.post(0.35, v, 1.55, WOOD, 5)
    front, _ = s.box(0, 0, 0, 0.7, 1.3, 0.5, WOOD, PLANKS)
    front.rect(0, 0.12, 0.9, 0.26, tone(colour, 2), line=2)
    for v, ware in zip((0.42, 0, -0.42), goods):
        s.box(-0.08, v, 0.5, 0.42, 0.36, 0.08, tone(WOOD, 1), top=TIMBER)
        heap(s, -0.08, v, 0.58, 0.14, ware)
    for v in (0.65, -0.65):
        s.post(-0.35, v, 0.85, WOOD, 5, 0.5)
    awning(s, 0.4, 0, 1.6, 1.5, colour, 0.8, 0.22)
    if sign and s.whole:
        sign(s.card(0.3, 0, 1.78, 1.6))


restorable("fruit_stall", lean=8, footprint=(0.7, 1.3), colour=LEAF, goods=(RED, ORANGE, PURPLE))(stall)
restorable("fish_stall", lean=-9, footprint=(0.7, 1.3), colour=BLUE, goods=(SKY, "#f7a08a", WHITE),
           sign=lambda card: fish(card, ORANGE))(stall)
restorable("lemonade_stand", lean=9, footprint=(0.7, 1.3), colour=GOLD, goods=(LEMON, LIME, LEMON),
           sign=lambda card: lemon(card, 0, 0, 0.17))(stall)


def rose_arch(s, frame, bloom):
    wall = s.left_wall(0)
    curve = [(-0.75, 0), (-0.75, 0.4), (-0.75, 0.8)] + arc(0, 1.2, 0.75, 0.7, 180, 0, 8) + [(0.75, 0.8), (0.75, 0.4),
                                                                                            (0.75, 0)]
    for v in (0.75, -0.75):
        s.shadow(0, v, 0.2)
    wall.stroke(curve if s.whole else curve[:8], frame, 9, outlined=True)
    wall.stroke(curve[-4:], frame, 9, outlined=True)
    garland(s, wall.points(curve[1:-1] if s.whole else curve[1:5]), bloom, 0.2)


restorable("rose_arch", lean=10, footprint=(0.2, 1.5), frame=WHITE, bloom=PINK)(rose_arch)
restorable("lemon_arch", lean=-12, footprint=(0.2, 1.5), frame=WOOD, bloom=LEMON)(rose_arch)


def tent(s, colour, radius):
    s.drum(0, 0, 0, radius, radius * 0.85, colour, stripe=WHITE)
    s.card(-radius * 0.72, -radius * 0.72).shape([(-0.33, 0), (0, radius * 0.85), (0.33, 0)], DARK, edge=GOLD, line=4)
    canopy(s, radius * 0.85, radius * 1.12, radius * (1.15 if s.whole else 0.6), colour)
    if s.whole:
        flag(s, 0, 0, radius * 2, GOLD, 0.45)


restorable("show_tent", lean=7, footprint=(1.5, 1.5), colour=RED, radius=0.95)(tent)
restorable("tournament_tent", lean=-10, footprint=(1, 1), colour=BLUE, radius=0.65)(tent)


@restorable(lean=6, turns=True)
def bunting(s):
    for u in (1.1, -1.1):
        s.shadow(u, 0, 0.08)
        s.post(u, 0, 1.7, WHITE, 5)
        s.card(u, 0, 1.74).ball(0, 0, 0.06, 0.06, GOLD)
    pennants(s, (1.1, 0, 1.65), (-1.1, 0, 1.65), 0.22 if s.whole else 0.9)


def cottage(s, walls, roof, trim):
    front, side = s.box(0, 0, 0, 2.0, 1.7, 1.35, walls)
    door(front, -0.35, trim)
    window(front, 0.42, 0.5, 0.34, 0.48, box=True)
    for a in (-0.48, 0.48):
        window(side, a, 0.48, 0.36, 0.5, shutters=trim)
    porthole(gable_end(s, 0, 0, 1.35, 2.0, 1.7, 1.05, walls), 0, 0.36, 0.14)
    gable_roof(s, 0, 0, 1.35, 2.0, 1.7, 1.05, roof)
    chimney(s, 0.5, -0.25, 2.05, 0.55)


scenery(cottage, "cottage_red", walls=CREAM, roof=RED, trim=TEAL)
scenery(cottage, "cottage_thatch", walls=WHITE, roof="#e5b95e", trim=RED)
restorable("cottage_blue", footprint=(2, 1.7), walls=WHITE, roof=BLUE, trim=GOLD)(cottage)


def shed(s, colour, roof):
    front, side = s.box(0, 0, 0, 1.4, 1.2, 1.1, colour, PLANKS)
    door(front, 0, WHITE, 0.48, 0.9)
    window(side, 0, 0.42, 0.55, 0.42, box=True)
    heart(gable_end(s, 0, 0, 1.1, 1.4, 1.2, 0.7, tone(colour, 0.6)), 0, 0.25, 0.12, WHITE)
    gable_roof(s, 0, 0, 1.1, 1.4, 1.2, 0.7, roof)


restorable("potting_shed", lean=7, footprint=(1.4, 1.2), colour="#8fd0b4", roof=BRICK)(shed)


def arched_bridge(s, deck, rail):
    hump = [(u, 0.42 * (1 - u * u)) for u in spread(9, 2.25)]

    def railing(v):
        for u, z in hump[::2]:
            s.post(u, v, 0.36, rail, 6, z)
        s.stroke([(u, v, z + 0.36) for u, z in (hump if s.whole else hump[:3])], rail, 7, smooth=True, outlined=True)

    railing(0.36)
    for (u0, z0), (u1, z1) in reversed(list(zip(hump, hump[1:]))):
        if s.whole or abs(u0) > 0.3:
            s.shape([(u0, -0.4, z0), (u1, -0.4, z1), (u1, -0.4, z1 - 0.16), (u0, -0.4, z0 - 0.16)], tone(rail, -0.7))
            s.shape([(u0, -0.4, z0), (u1, -0.4, z1), (u1, 0.4, z1), (u0, 0.4, z0)], deck, line=1.6)
    railing(-0.36)


restorable("red_bridge", deck="#e0ad70", rail=RED)(arched_bridge)
restorable("stone_bridge", deck="#e9dfc9", rail=STONE)(arched_bridge)


def pond(s, wide, deep, life):
    edge = wobbly(s, 0, 0, wide, deep, 10, 0.07)
    s.floor().blob([(u * 1.1, v * 1.1) for u, v in edge], SAND, line=0)
    water(s, edge)
    if s.whole:
        life(s)
    for u, v in sorted(arc(0, 0, wide * 1.05, deep * 1.05, steps=22)[1:], key=lambda p: -sum(p)):
        if s.random.random() < 0.75:
            rock(s, u, v, s.random.uniform(0.11, 0.2))
        else:
            tuft(s, u, v, LEAF if s.whole else STRAW, 0.4)


def ducks(s):
    for u, v in ((0.1, 1.0), (-0.4, 0.8), (0.35, -0.7)):
        lily(s, u, v)
    bird(s.card(-0.15, -0.95))
    bird(s.card(-0.42, -0.7, size=0.55), LEMON)


def koi(s):
    for u, v, colour in ((0.3, 0.3, ORANGE), (-0.3, -0.2, WHITE), (0.35, -0.4, RED)):
        fish(s.card(u, v, size=0.9, facing=1 if u > 0 else -1), colour)
    lily(s, -0.35, 0.5)


restorable("lily_pond", wide=0.95, deep=1.6, life=ducks)(pond)
restorable("koi_pond", wide=1.0, deep=1.0, life=koi)(pond)
restorable("mill_pond", wide=2.3, deep=1.05, life=lambda s: bird(s.card(-1.5, 0.1), WOOD))(pond)


def fountain(s, radius, trim):
    with s.at(scale=radius):
        basin(s, 1, 0, 0.28, CREAM)
        s.floor(0.29).stroke(arc(0, 0, 0.96, 0.96), trim, 4)
        column(s, 0, 0, 0.28, 0.55, CREAM, 0.12)
        basin(s, 0.52, 0.75, 0.2, CREAM, foot=0.35)
        if s.ruined:
            column(s, 0, 0, 0.95, 0.2, CREAM, 0.07)
            rock(s, -0.4, 0.3, 0.22, z=0.28)
            return
        for u, v in ring(14, 0.55):
            if u + v < 0.3:
                s.stroke([(u, v, 0.94), (u * 1.15, v * 1.15, 0.75), (u * 1.2, v * 1.2, 0.3)], "#d5f6fd", 4,
                         smooth=True, opacity=0.8)
        column(s, 0, 0, 0.95, 0.45, CREAM, 0.07)
        basin(s, 0.26, 1.35, 0.13, trim, foot=0.3)
        s.post(0, 0, 0.4, "#d5f6fd", 5, 1.48)
        jets(s, 1.75, 0.4, 0.8, rise=0.2)


restorable("fountain", footprint=(1.7, 1.7), radius=1.15, trim=TEAL)(fountain)
restorable("grand_fountain", footprint=(1.4, 1.4), radius=0.95, trim=GOLD)(fountain)


def pavilion(s, radius, roof):
    s.lathe(0, 0, [(radius + 0.15, 0), (radius + 0.15, 0.12), (radius, 0.12), (radius, 0.3)], CREAM, top=SAND)
    posts = ring(6, radius - 0.14, 0.26)
    for index, (u, v) in enumerate(posts):
        column(s, u, v, 0.3, 1.35 if s.whole or index % 3 else 0.6, WHITE, 0.06)
        if index == 3:
            s.floor(0.7).stroke(arc(0, 0, radius - 0.14, radius - 0.14, -45, 135), WHITE, 4, outlined=True)
    with s.at(z=1.65 if s.whole else 1.4), s.leaning(13):
        roof(s, radius + 0.12)


def striped_roof(s, radius):
    canopy(s, 0, radius, 0.9, TEAL)
    flag(s, 0, 0, 0.9, RED, 0.4)


def domed_roof(s, radius):
    s.drum(0, 0, 0.01, radius - 0.1, 0.16, WHITE)
    s.dome(0, 0, 0.17, radius - 0.16, 0.95, "#7fcfc0", stripe="#a2e0d0")
    s.card(0, 0, 1.2).ball(0, 0, 0.1, 0.12, GOLD)
    garland(s, [(u, v, 0.03) for u, v in ring(18, radius - 0.08) if u + v < 0.2], PINK, 0.13)


restorable("bandstand", footprint=(1.7, 1.7), radius=1.0, roof=striped_roof)(pavilion)
restorable("gazebo", footprint=(1.8, 1.8), radius=1.1, roof=domed_roof)(pavilion)


def tea_table(s, shade=None):
    chair(s, 0.5, 0.1)
    column(s, 0, 0, 0, 0.4, WHITE, 0.04)
    s.drum(0, 0, 0.36, 0.34, 0.1, WHITE)
    if s.whole:
        pot_card = s.card(0.05, 0.12, 0.46)
        pot_card.stroke([(0.05, 0.06), (0.17, 0.14)], BLUE, 3, outlined=True)
        pot_card.ball(0, 0.08, 0.1, 0.09, BLUE)
        s.drum(-0.1, -0.14, 0.46, 0.08, 0.08, PINK, top=WHITE)
    if shade:
        s.post(0, 0, 1.0, WHITE, 3, 0.46)
        canopy(s, 1.35, 0.58 if s.whole else 0.3, 0.32, shade)
    s.drum(-0.3, -0.5, 0, 0.13, 0.27, WHITE, top=PINK)


restorable("cafe_table", lean=24, footprint=(0.8, 0.8), shade=RED)(tea_table)
restorable("tea_table", lean=40, footprint=(0.8, 0.8))(tea_table)


@restorable()
def jetty(s):
    for v in (1.2, 0, -1.2):
        s.post(0.42, v, 0.75, TIMBER, 11, -0.35)
    for v in reversed(spread(11, 2.6)):
        if s.survives(0.6):
            s.box(0, v, 0.02 + 0.07 * (v - 1) * s.ruined, 0.85, 0.22, 0.07,
                  tone("#d9a468", s.random.uniform(-0.3, 0.4)))
    for v in (1.2, 0, -1.2):
        s.post(-0.42, v, 0.75, TIMBER, 11, -0.35)
    if s.whole:
        s.card(-0.44, 0, 0.12).stroke(arc(0, 0, 0.13, 0.14), RED, 7, outlined=True)
        bird(s.card(0.42, -1.2, 0.42, 0.8, -1))


def hull(s, long, colour):
    def outline(z, share):
        return [(u * long * share, v * long * share, z) for u, v in
                ((0.5, 0.13), (0, 0.19), (-0.35, 0.13), (-0.56, 0), (-0.35, -0.13), (0, -0.19), (0.5, -0.13))]

    with s.fresh():
        s.shape(outline(0, 1.12), WHITE, line=0, smooth=True, opacity=0.45)
    for step in range(7):
        paint = WHITE if step == 5 else tone(colour, step * 0.15 - 0.9)
        s.shape(outline(step * 0.055, 0.84 + step * 0.027), paint, smooth=True, line=0 if 0 < step < 6 else LINE)
    s.shape(outline(0.33, 0.86), "#e0ad70" if s.whole else SLUDGE, smooth=True, line=1.6)


@restorable(lean=-14)
def sailing_boat(s):
    hull(s, 1.9, RED)
    s.post(-0.1, 0, 2.2 if s.whole else 1.2, TIMBER, 5, 0.33)
    sail = s.right_wall(0)
    sail.light = 0
    if s.ruined:
        sail.shape([(-0.05, 1.45), (0.5, 0.8), (0.25, 0.9), (0.2, 0.65), (-0.05, 0.8)], CREAM)
        return
    s.shape([(-0.04, 0, 0.6), (0.95, 0, 0.6), (0.6, 0, 1.55), (-0.04, 0, 2.4)], WHITE)
    s.shape([(-0.04, 0, 1.0), (0.8, 0, 1.0), (0.7, 0, 1.27), (-0.04, 0, 1.27)], TEAL, line=0)
    sail.shape([(-0.18, 0.6), (-0.95, 0.5), (-0.18, 2.2)], LEMON)
    flag(s, -0.1, 0, 2.4, RED, 0.25)


@restorable(lean=9)
def ferry(s):
    hull(s, 2.3, TEAL)
    front, side = s.box(0.15, 0, 0.33, 1.1, 0.55, 0.55, WHITE, top=RED)
    porthole(front, 0, 0.3, 0.11)
    for a in (-0.3, 0, 0.3):
        porthole(side, a, 0.3, 0.08)
    s.drum(0.3, 0, 0.88, 0.14, 0.5, GOLD, top=DARK)
    if s.whole:
        pennants(s, (0.3, 0, 1.38), (-1.15, 0, 0.6), 0.05)


@restorable(lean=20)
def swan_boat(s):
    hull(s, 1.3, BLUSH)
    bird(s.card(0, 0, 0.15, 3.1, -1), WHITE, ORANGE, 0.15)
    garland(s, [(u, -0.25, 0.28) for u in (0.4, 0.1, -0.2)], PINK, 0.12)


def coach(s, colour, trim):
    s.shadow(0, 0, 1.5, 0.8)
    for v in (0.22, -0.22):
        s.rod((-0.6, v, 0.4), (-1.4, v, 0.1), TIMBER, 4)
    wheel(s.right_wall(0.4), -0.55, 0.28, 0.28, trim)
    front, side = s.box(0.1, 0, 0.38, 1.05, 0.72, 0.85, colour)
    front.rect(0, 0.45, 0.45, 0.28, SKY if s.whole else DARK)
    side.arch(0, 0.05, 0.42, 0.73, tone(colour, 1), edge=trim)
    window(side, 0, 0.42, 0.24, 0.28, arched=True)
    s.box(0.1, 0, 1.23, 1.2, 0.85, 0.08, trim)
    s.box(-0.6, 0, 0.55, 0.34, 0.62, 0.16, trim, top=RED)
    if colour == WHITE:
        garland(s, [(u, -0.42, 1.28) for u in spread(4, 1.2)], PINK, 0.14)
    elif s.whole:
        s.box(0.15, 0, 1.31, 0.5, 0.4, 0.22, TIMBER)
    wheel(s.right_wall(-0.42), 0.5, 0.38, 0.38, trim)
    if s.whole:
        wheel(s.right_wall(-0.42), -0.55, 0.28, 0.28, trim)


restorable("coach", lean=-11, footprint=(1.5, 0.8), colour=GOLD, trim=RED)(coach)
restorable("wedding_carriage", lean=-13, footprint=(1.5, 0.8), colour=WHITE, trim=GOLD)(coach)


def grand_gate(s, iron, stone, crest):
    def pillar(v):
        high = 1.75 if s.whole or v > 0 else 1.15
        front, _ = s.box(0, v, 0, 0.48, 0.48, high, stone, BRICKS)
        if high > 1.5:
            s.box(0, v, high, 0.62, 0.62, 0.12, CREAM)
            s.card(0, v, high + 0.12).ball(0, 0.19, 0.21, 0.21, crest)
        ivy(s, front, 0, high * 0.7)

    def leaf(side):
        """Half the gate, on its hinge. A mended gate stands ajar to welcome visitors."""
        swing = 0.55 if s.whole else -0.15
        plane = Plane(s, (0, 0, 0), (math.sin(swing), -side * math.cos(swing), 0), (0, 0, 1))
        for a in spread(5, 0.85):
            if s.survives(0.8):
                plane.stroke([(a + 0.43, 0.1), (a + 0.43, 1.35 + a * 0.45)], iron, 3.5, outlined=True)
                plane.oval(a + 0.43, 1.4 + a * 0.45, 0.035, 0.06, GOLD, line=1.3)
        for low, high in ((0.15, 0.15), (0.45, 0.45), (1.0, 1.36)):
            plane.stroke([(0, low), (0.84, high)], iron, 4, outlined=True)
        plane.stroke(arc(0.43, 0.8, 0.15, 0.18), GOLD, 3.5, outlined=True)

    pillar(1.1)
    for side in (1, -1):
        with s.at(0, side * 0.86), s.leaning(0 if side > 0 else -24):
            leaf(side)
    wall = s.left_wall(0)
    for rise in (0.55, 0.75):
        wall.stroke(arc(0, 1.7, 0.88, rise, 180, 0 if s.whole else 115), GOLD, 5, outlined=True)
    if s.whole:
        wall.oval(0, 2.42, 0.25, 0.29, iron, edge=GOLD, line=5)
        star(wall, 0, 2.42, 0.18, LEMON)
    pillar(-1.1)


restorable("gate", footprint=(0.5, 2.6), iron=TEAL, stone="#e3d3b4", crest=CREAM)(grand_gate)
restorable("manor_gate", footprint=(0.5, 2.6), iron=GOLD, stone=WHITE, crest=GOLD)(grand_gate)
