"""Mill Falls, the Old Fort, the Manor and Lighthouse Island."""
from _town import *

CRAG = "#c4b8a8"
FORT = "#e6dac6"
MANOR = "#fbe6c2"


def crag(s, u, v, radius, high):
    """A craggy block of rock, split into ledges, with a cap of turf."""
    pick = s.random.uniform
    s.shadow(u, v, radius * 1.1, height=high)
    angles = [math.radians(120 + 35 * i + pick(-9, 9)) for i in range(7)]
    levels = []
    for share, swell in ((0, 1.18), (0.36, 1.08), (0.7, 0.98), (1, 0.84)):
        slack = 0.13 * high * (0 < share < 1)
        levels.append([(u + radius * swell * pick(0.9, 1.1) * math.cos(a), v + radius * swell * math.sin(a),
                        high * share + pick(-slack, slack)) for a in angles])
    for low, upper in zip(levels, levels[1:]):
        for i in (0, 5, 1, 4, 2, 3):
            paint = tone(CRAG, 0.9 - 0.38 * i + pick(-0.3, 0.3))
            s.shape([low[i], low[i + 1], upper[i + 1], upper[i]], paint, line=2, edge=tone(CRAG, -1.6))
    turf = wobbly(s, u, v, radius * 0.92, radius * 0.92, 15, 0.12)
    s.floor(high - 0.13).blob(turf, HEDGE)
    s.floor(high).blob(turf, "#7fc45a", line=2, edge=HEDGE)
    for ledge in (levels[1][1], levels[2][4], levels[0][3]):
        foliage(s, *ledge, 0.3 * radius + 0.05, 0.2 * radius + 0.04, LEAF)


@scenery
def cliff(s):
    crag(s, 0.7, 0, 1.0, 2.7)
    for v, high in ((1.3, 3.1), (-1.3, 2.3)):
        crag(s, 0.3, v, 0.85, high)
        with s.at(0.4, v, high, 0.65):
            pine(s)
    crag(s, -0.3, 1.8, 0.55, 1.2)
    rock(s, -0.5, -1.4, 0.45, CRAG)


@scenery
def crags(s):
    for u, v, radius, high in ((0.6, 0.5, 1.1, 2.4), (0.3, -1.0, 0.85, 1.5), (-0.8, 0.5, 0.8, 1.1)):
        crag(s, u, v, radius, high)
        with s.at(u, v, high, radius * 0.7):
            pine(s)


@scenery
def waterfall(s):
    def stream(v):
        return [(0.9, v, 2.7), (-0.1, v, 2.68), (-0.42, v * 1.1, 2.2), (-0.55, v * 1.25, 0.05)]

    s.floor(2.7).oval(0.75, 0, 0.55, 0.58, WATER)
    s.shape(stream(0.42) + stream(-0.42)[::-1], WATER, line=0)
    for v in (0.42, -0.42):
        s.stroke(stream(v)[1:], tone(WATER, -1.5), 3)
    for v in spread(5, 0.8):
        s.stroke(stream(v)[s.random.randint(0, 1):], s.random.choice((WHITE, GLASS)), s.random.uniform(3, 8),
                 smooth=True, opacity=0.8)
    for v in reversed(spread(4, 1.3)):
        foliage(s, -0.65, v, 0.12, 0.3, 0.22, "#e9fbff")


@scenery
def rainbow(s):
    for index, colour in enumerate((RED, ORANGE, LEMON, LIME, BLUE, PURPLE)):
        s.card().stroke(arc(0, 0.4, 1.6 - index * 0.08, 1.6 - index * 0.08, 10, 170), colour, 8, opacity=0.6)


@restorable(footprint=(2.1, 1.8))
def water_mill(s):
    front, side = s.box(0, 0, 0, 2.1, 1.8, 1.15, STONE, BRICKS)
    door(front, 0.3, RED)
    for wall in s.box(0, 0, 1.15, 2.2, 1.9, 0.9, CREAM):
        timber_frame(wall, 3)
        window(wall, 0, 0.25, 0.34, 0.42, box=True)
    ivy(s, front, -0.55, 1.1)
    porthole(gable_end(s, 0, 0, 2.05, 2.2, 1.9, 1.2, CREAM), 0, 0.4)
    gable_roof(s, 0, 0, 2.05, 2.2, 1.9, 1.2, "#e5b95e", TIMBER)
    chimney(s, 0.6, -0.25, 2.9, 0.55)


@restorable(lean=14)
def water_wheel(s):
    wheel(s.right_wall(0.15), 0, 0.8, 0.85, TIMBER, width=9)
    for a, b in arc(0, 0.8, 0.75, 0.85, steps=14):
        if s.survives(0.5):
            s.rod((a, 0.15, b), (a, -0.2, b), WOOD, 11)
    wheel(s.right_wall(-0.2), 0, 0.8, 0.85, WOOD, width=9)
    for u in (0.3, -0.1, -0.5) if s.whole else ():
        foliage(s, u, -0.25, 0.03, 0.22, 0.14, "#e9fbff")


@restorable(lean=11, footprint=(0.3, 1.2))
def sluice(s):
    s.box(0, 0.6, 0, 0.4, 0.35, 0.9, STONE, BRICKS)
    s.box(0, 0, 0.1, 0.1, 0.85, 0.6, WOOD, PLANKS)
    s.box(0, -0.6, 0, 0.4, 0.35, 0.9, STONE, BRICKS)
    s.rod((0, 0.6, 0.97), (0, -0.6, 0.97), TIMBER, 11)
    wheel(s.left_wall(-0.1), 0, 1.2, 0.3, GOLD, 6)


@restorable(lean=12, footprint=(1.1, 1))
def campsite(s):
    s.shadow(0, 0, 1.1, 1.1)
    high = 0.95 if s.whole else 0.55
    s.shape([(-0.55, -0.55, 0), (0.55, -0.55, 0), (0.55, 0, high), (-0.55, 0, high)], tone(ORANGE, -0.5))
    gable_end(s, 0, 0, 0, 1.1, 1.1, high, ORANGE).shape([(-0.25, 0), (0.25, 0), (0, high * 0.8)], DARK, edge=LEMON)
    for u, v in ring(7, 0.22):
        rock(s, u - 1.1, v - 0.3, 0.09)
    for size, colour in ((1, RED), (0.65, LEMON)) if s.whole else ():
        s.card(-1.1, -0.3, 0.03, size).blob([(-0.15, 0.08), (-0.08, 0.26), (0.02, 0.5), (0.15, 0.14), (0, -0.02)],
                                            colour)


@restorable(turns=True, footprint=(1, 0.45))
def battlement(s):
    if s.ruined:
        s.box(0.25, 0, 0, 0.5, 0.45, 0.9, FORT, BRICKS)
        s.box(-0.25, 0, 0, 0.5, 0.45, 0.4, FORT, BRICKS)
        return
    s.box(0, 0, 0, 1, 0.45, 0.9, FORT, BRICKS)
    for u in (0.25, -0.25):
        s.box(u, -0.12, 0.9, 0.28, 0.2, 0.22, FORT)


def turret(s, radius, high, roof):
    if s.ruined:
        s.drum(0, 0, 0, radius, high * 0.62, FORT, courses=True, top="#2a2426")
        for u, v in ring(7, radius * 0.85)[:4]:
            s.box(u, v, high * 0.62, 0.26, 0.26, s.random.uniform(0.1, 0.5), FORT)
    else:
        s.drum(0, 0, 0, radius, high, FORT, courses=True)
        s.lathe(0, 0, [(radius, high - 0.1), (radius * 1.15, high + 0.05), (radius * 1.15, high + 0.22)], CREAM)
        s.cone(0, 0, high + 0.22, radius * 1.25, radius * 2.3, roof, courses=True)
        flag(s, 0, 0, high + 0.2 + radius * 2.3, GOLD, 0.45)
    front = s.card(-radius * 0.7, -radius * 0.7)
    front.arch(0, high * (0.62 if s.whole else 0.3), 0.2, 0.42, LEMON if s.whole else DARK)
    ivy(s, front, -radius * 0.6, 1.1)


restorable("fort_tower", footprint=(1, 1), radius=0.62, high=2.0, roof=RED)(turret)


def banner(wall, a, b, colour):
    wall.shape([(a - 0.17, b), (a + 0.17, b), (a + 0.17, b - 0.7), (a, b - 0.56), (a - 0.17, b - 0.7)], colour,
               edge=GOLD)
    star(wall, a, b - 0.27, 0.11)


def crenellate(s, long, deep, z):
    edge = [(u, v) for u in spread(round(long / 0.45), long + 0.2) for v in (deep / 2 - 0.1, 0.1 - deep / 2)]
    edge += [(u, v) for v in spread(round(deep / 0.45), deep + 0.2)[1:-1] for u in (long / 2 - 0.1, 0.1 - long / 2)]
    for u, v in sorted(edge, key=lambda p: -sum(p)):
        if s.survives(0.4):
            s.box(u, v, z, 0.24, 0.24, 0.24, FORT)


@restorable(footprint=(0.9, 2))
def gatehouse(s):
    high = 1.8 if s.whole else 1.45
    front, _ = s.box(0, 0, 0, 0.9, 2.0, high, FORT, BRICKS)
    front.arch(0, 0, 1.1, 1.35, CREAM)
    front.arch(0, 0, 0.9, 1.24, DARK)
    crenellate(s, 0.9, 2.0, high)
    if s.ruined:
        boards(front, 0, 0.5, 0.9)
        return
    for a in spread(4, 0.8):
        front.stroke([(a, 0.55), (a, 1.2 - abs(a) * 0.5)], GOLD, 3.5)
    for b in (0.68, 0.9):
        front.stroke([(-0.42, b), (0.42, b)], GOLD, 3.5)
    for a in (-0.76, 0.76):
        banner(front, a, 1.6, BLUE)
    s.box(-0.85, 0, 0, 0.8, 0.9, 0.05, WOOD)


@restorable(footprint=(2.1, 2.1))
def keep(s):
    high = 2.7 if s.whole else 2.1
    front, side = s.box(0, 0, 0, 2.1, 2.1, high, FORT, BRICKS, top=None if s.whole else "#2a2426")
    door(front, 0, RED, 0.7, 1.15)
    for wall in (front, side):
        for a in (-0.55, 0.55):
            window(wall, a, high - 1.0, 0.26, 0.55, arched=True, glass=LEMON)
    ivy(s, side, 0.5, 1.5)
    crenellate(s, 2.1, 2.1, high)
    if s.whole:
        banner(side, 0, 2.3, RED)
        with s.at(0.1, 0.1, high):
            turret(s, 0.55, 1.0, BLUE)


@restorable(lean=-16, footprint=(0.8, 0.5))
def cannon(s):
    s.box(0, 0, 0, 0.6, 0.36, 0.28, RED)
    s.stroke([(0.3, 0, 0.38), (-0.5, 0, 0.62)], GOLD, 24, outlined=True)
    s.stroke([(0.3, 0, 0.44), (-0.45, 0, 0.67)], tone(GOLD, 2.5), 5)
    s.left_wall(-0.54).oval(0, 0.63, 0.09, 0.11, DARK, edge=ORANGE, line=4)
    wheel(s.right_wall(-0.22), 0, 0.24, 0.24)
    heap(s, 0.3, -0.55, 0.03, 0.13, IRON, 0.08)


@restorable(lean=28, footprint=(0.4, 0.5))
def archery_butt(s):
    s.shadow(0, 0, 0.25)
    for u, v in ((0.3, 0), (0, 0.25), (0, -0.25)):
        s.rod((u, v, 0), (0.03, 0, 0.7), TIMBER, 4)
    face = s.left_wall(-0.05, 0, 0.62)
    for radius, colour in ((0.38, SAND), (0.3, WHITE), (0.22, BLUE), (0.14, RED), (0.06, LEMON)):
        face.oval(0, 0, radius * 0.9, radius, colour, line=1.4)
    if s.whole:
        s.rod((-0.05, 0, 0.62), (-0.45, 0, 0.7), WHITE, 2)


@restorable(lean=14, footprint=(0.2, 0.2))
def banner_pole(s):
    s.shadow(0, 0, 0.1)
    s.post(0, 0, 1.8, TIMBER, 5)
    s.rod((0, 0.25, 1.65), (0, -0.25, 1.65), GOLD, 4)
    if s.whole:
        banner(s.left_wall(-0.03), 0, 1.62, PURPLE)


@restorable(lean=-6, footprint=(1.6, 0.7))
def motor_car(s):
    s.shadow(0, 0, 1.7, 0.75)
    s.box(0.3, 0, 0.2, 1.0, 0.7, 0.4, RED, top=CREAM)
    s.box(0.72, 0, 0.6, 0.16, 0.7, 0.2, TIMBER)
    s.left_wall(-0.2).rect(0, 0.6, 0.62, 0.3, GLASS if s.whole else DARK, edge=GOLD, line=3.5)
    front, _ = s.box(-0.52, 0, 0.2, 0.62, 0.52, 0.36, RED)
    front.arch(0, 0, 0.26, 0.32, CREAM, edge=GOLD)
    for a in (-0.27, 0.27):
        front.oval(a, 0.22, 0.07, 0.08, LEMON, edge=GOLD)
    side = s.right_wall(-0.38)
    for a in (0.5, -0.52):
        tyre(side, a, 0.22, WHITE)
        side.stroke(arc(a, 0.22, 0.27, 0.29, 0, 180), tone(RED, -0.5), 6, outlined=True)


@restorable()
def mirror_pool(s):
    s.box(0, 0, 0.01, 2.0, 3.7, 0.16, WHITE)
    water(s, [(-0.83, -1.68), (0.83, -1.68), (0.83, 1.68), (-0.83, 1.68)], 0.17, "#6cc3ee", smooth=False)
    if s.whole:
        for u, v in ((0.3, 1.2), (-0.3, 0.9), (0.2, -1.2)):
            lily(s, u, v, 0.17, WHITE)
        for u, v, facing in ((-0.25, 0.2, 1), (0.2, -0.3, -1)):
            bird(s.card(u, v, 0.15, 1.4, facing), WHITE, ORANGE, 0.16)


@restorable(footprint=(0.4, 2))
def colonnade(s):
    s.box(0, 0, 0, 0.5, 2.0, 0.12, CREAM)
    for v, stump in zip(reversed(spread(3, 2)), (1.3, 0.4, 0.85)):
        column(s, 0, v, 0.12, 1.6 if s.whole else stump, WHITE, 0.12)
    if s.whole:
        s.box(0, 0, 1.72, 0.45, 2.0, 0.2, WHITE)
        garland(s, [(-0.23, v, 1.75 - 0.1 * math.cos(v * 9)) for v in reversed(spread(7, 2))], LILAC, 0.14)


@restorable(footprint=(0.3, 1))
def secret_door(s):
    front, _ = s.box(0, 0, 0, 0.36, 1.0, 1.45, BRICK, BRICKS)
    s.box(0, 0, 1.45, 0.46, 1.1, 0.1, CREAM)
    door(front, 0, HEDGE, 0.55, 1.15)
    for a in (-0.42, 0.42):
        ivy(s, front, a, 1.5)


@scenery
def knot_garden(s):
    s.floor().oval(0, 0, 1.0, 1.0, SOIL, line=0)
    edge = ring(18, 1.0)
    for u, v in edge[:9]:
        bush(s, u, v, 0.24, HEDGE)
    flowers(s, 0, 0, 0, 0.8, (BLUE, PINK, WHITE, LEMON, LILAC, RED), 42)
    for u, v in edge[9:]:
        bush(s, u, v, 0.24, HEDGE)


@restorable(footprint=(1.7, 1.6))
def studio(s):
    front, side = s.box(0, 0, 0, 1.7, 1.6, 1.4, "#f8d9a8", PLANKS)
    door(front, 0, PURPLE)
    window(side, 0, 0.3, 1.0, 0.85, box=True)
    ivy(s, front, -0.6, 1.3)
    hip_roof(s, 0, 0, 1.4, 1.7, 1.6, 1.0, PURPLE)
    with s.at(-1.35, -0.75), s.leaning(35):
        for u, v in ((0.25, 0), (0, 0.2), (0, -0.2)):
            s.rod((u, v, 0), (0.05, 0, 1.05), WOOD, 3)
        canvas = s.left_wall(-0.03, 0, 0.45)
        canvas.rect(0, 0, 0.55, 0.45, SKY, edge=WHITE, line=4)
        canvas.rect(0, 0.02, 0.5, 0.14, WATER, line=0)
        canvas.rect(0.08, 0.14, 0.07, 0.22, RED, line=0)


def manor_windows(wall, count, skip_middle=False):
    wall.rect(0, 0, wall.width, 0.25, STONE)
    wall.stroke([(-wall.width / 2, 1.3), (wall.width / 2, 1.3)], WHITE, 6, outlined=True)
    for a in spread(count, wall.width):
        window(wall, a, 1.55, 0.36, 0.58, box=True)
        if not (skip_middle and abs(a) < 0.1):
            window(wall, a, 0.4, 0.36, 0.7, arched=True)


@restorable(footprint=(2.2, 2))
def manor_wing(s):
    front, side = s.box(0, 0, 0, 2.2, 2.0, 2.4, MANOR)
    manor_windows(front, 2)
    manor_windows(side, 3)
    ivy(s, front, 0, 1.6)
    hip_roof(s, 0, 0, 2.4, 2.2, 2.0, 0.9, SLATE, flat=1.2)
    chimney(s, 0.3, 0, 3.3, 0.45)


@restorable(footprint=(3, 2.6))
def manor_hall(s):
    front, side = s.box(0, 0, 0, 2.6, 2.6, 3.4, MANOR)
    manor_windows(front, 3, skip_middle=True)
    for wall in (front, side):
        for a in spread(3, 2.6):
            porthole(wall, a, 2.85, 0.15)
    door(front, 0, TEAL, 0.7, 1.15, 0.2)
    s.box(-1.85, 0, 0, 1.1, 1.9, 0.1, CREAM)
    s.box(-1.7, 0, 0.1, 0.8, 1.7, 0.1, CREAM)
    for v in (0.7, -0.7):
        column(s, -1.9, v, 0.2, 1.5 if s.whole or v > 0 else 0.6)
    if s.whole:
        s.box(-1.68, 0, 1.7, 0.76, 1.7, 0.12, WHITE)
        star(gable_end(s, -1.68, 0, 1.82, 0.76, 1.7, 0.55, WHITE), 0, 0.2, 0.15)
        gable_roof(s, -1.74, 0, 1.82, 0.6, 1.7, 0.55, SLATE)


@restorable()
def manor_roof(s):
    hip_roof(s, 0, 0, 3.4, 2.6, 2.6, 1.0, SLATE, flat=1.4)
    s.drum(0, 0, 4.4, 0.5, 0.7 if s.whole else 0.3, WHITE, top=None if s.whole else DARK)
    if s.whole:
        for u, v in ((-0.48, 0.05), (-0.35, -0.35), (0.05, -0.48)):
            s.card(u, v, 4.52).arch(0, 0, 0.2, 0.42, SKY)
        s.dome(0, 0, 5.1, 0.58, 0.7, GOLD)
        flag(s, 0, 0, 5.8, TEAL, 0.6)


@restorable(footprint=(1.4, 1.4))
def lighthouse(s):
    s.drum(0, 0, 0, 1.0, 0.3, STONE, courses=True)
    for band in range(5):
        low, high = 0.3 + band * 0.7, 1.0 + band * 0.7
        s.lathe(0, 0, [(0.88 - low * 0.09, low), (0.88 - high * 0.09, high)], WHITE if band % 2 else RED)
    door(s.left_wall(-0.86), 0, TEAL, 0.44, 0.9, 0.2)
    for z in (1.9, 3.1):
        porthole(s.card(z * 0.065 - 0.62, z * 0.065 - 0.62), 0, z, 0.11, LEMON)
    ivy(s, s.card(-0.3, -0.75), 0, 1.4)


@restorable()
def lighthouse_lamp(s):
    with s.at(z=3.8):
        for side in (-1, 1) if s.whole else ():
            for reach in (3.0, 2.3, 1.6):
                s.card(0, 0, 0.55).shape([(0, 0), (side * reach, reach * 0.2), (side * reach * 1.04, 0),
                                          (side * reach, -reach * 0.2)], "#fff8d6", line=0, opacity=0.36)
        s.lathe(0, 0, [(0.54, 0.01), (0.75, 0.1), (0.75, 0.18)], IRON)
        s.drum(0, 0, 0.18, 0.42, 0.75, LEMON if s.whole else DARK)
        glow(s, -0.2, -0.2, 0.65, 0.95)
        for u, v in ring(8, 0.42, 0.39)[4:]:
            s.post(u, v, 0.75, WHITE, 2.5, 0.18)
        s.floor(0.42).stroke(arc(0, 0, 0.72, 0.72, 110, 340 if s.whole else 220), WHITE, 3, outlined=True)
        with s.at(z=0.93), s.leaning(20):
            s.cone(0, 0, 0, 0.55, 0.6, RED)
            s.card(0, 0, 0.65).ball(0, 0, 0.08, 0.08, GOLD)


@restorable(footprint=(1.1, 1.1))
def stone_ring(s):
    for u, v in ring(6, 0.62, 0.25):
        s.shadow(u, v, 0.15)
        with s.at(u, v), s.leaning(s.random.uniform(-80, 80)):
            card = s.card()
            card.blob([(-0.16, 0), (-0.16, 0.45), (0, 0.68), (0.16, 0.45), (0.16, 0)], STONE)
            if s.whole:
                star(card, 0, 0.36, 0.1, "#8ff0e6", 4)


@restorable(lean=15, footprint=(0.3, 0.8))
def fog_bell(s):
    s.shadow(0, 0, 0.2, 0.8)
    for v in (0.38, -0.38):
        s.post(0, v, 1.25, WHITE, 8)
    s.rod((0, 0.5, 1.25), (0, -0.5, 1.25), RED, 10)
    card = s.card(0, 0, 0.65 if s.whole else 0)
    card.ball(0, 0, 0.05, 0.06, ORANGE)
    card.shape([(-0.26, 0.03), (-0.17, 0.16)] + arc(0, 0.35, 0.15, 0.18, 180, 0, 6) + [(0.17, 0.16), (0.26, 0.03)],
               GOLD)
    card.stroke([(-0.09, 0.16), (-0.07, 0.38)], WHITE, 3)


@scenery
def seashells(s):
    flowers(s, 0.2, 0.2, 0, 0.3, (PINK, WHITE), 6)
    star(s.floor(), -0.35, 0.25, 0.17, ORANGE)
    for u, v, colour in ((0.1, -0.4, BLUSH), (-0.35, -0.25, WHITE)):
        s.card(u, v).shape(arc(0, 0.05, 0.15, 0.16, -10, 190, 7) + [(0, -0.04)], colour)
