"""Baker's Corner, the Quay, the Glasshouse and the Lido."""
from _town import *


def shop(s, walls, roof, trim, wares, sign):
    front, side = s.box(0, 0, 0, 1.9, 2.3, 2.35, walls)
    front.rect(0, 0, 2.3, 1.25, trim)
    door(front, 0.72, WHITE, 0.46, 0.98)
    front.rect(-0.35, 0.25, 1.25, 0.7, "#fff3c4" if s.whole else DARK, edge=WHITE, line=5)
    if s.whole:
        wares(front)
    else:
        boards(front, -0.35, 0.6, 1.0)
    for a in (-0.55, 0.55):
        window(front, a, 1.62, 0.36, 0.48, shutters=trim)
    for a in (-0.45, 0.45):
        window(side, a, 1.55, 0.36, 0.5, box=True)
    window(side, 0.2, 0.4, 0.6, 0.6, arched=True)
    ivy(s, side, -0.65, 1.3)
    awning(s, -0.95, 0, 1.45, 2.3, trim, 0.42, 0.2)
    gable = gable_end(s, 0, 0, 2.35, 1.9, 2.3, 1.3, walls)
    gable.oval(0, 0.45, 0.36, 0.36, WHITE, edge=trim, line=4)
    if s.whole:
        sign(s.card(*gable.point(0, 0.45)))
    gable_roof(s, 0, 0, 2.35, 1.9, 2.3, 1.3, roof)
    chimney(s, 0.5, -0.35, 3.25, 0.55)


def loaves(wall):
    for a in spread(4, 1.1):
        wall.ball(a - 0.35, 0.37, 0.12, 0.09, WOOD)
        wall.ball(a - 0.35, 0.66, 0.09, 0.08, PINK if a < 0 else GOLD)


def books(wall):
    for b in (0.28, 0.6):
        for a in spread(10, 1.1):
            wall.rect(a - 0.35, b, 0.1, wall.scene.random.uniform(0.18, 0.27),
                      wall.scene.random.choice((RED, TEAL, GOLD, PURPLE)), line=1)


def bouquets(wall):
    for a, colour in zip(spread(5, 1.15), BLOOMS):
        flower(wall.scene, *wall.point(a - 0.35, 0.28), colour, 0.28, 0.11)


def pretzel(card):
    card.stroke([(-0.14, -0.14), (0.1, 0.12), (0.22, 0.02), (0.1, -0.15), (-0.1, -0.15), (-0.22, 0.02), (-0.1, 0.12),
                 (0.14, -0.14)], WOOD, 6, smooth=True, outlined=True)


def open_book(card):
    for side in (-1, 1):
        card.shape([(0, -0.15), (side * 0.22, -0.1), (side * 0.22, 0.15), (0, 0.1)], CREAM, edge=RED, line=3.5)


SHOP = (1.9, 2.3)
restorable("bakery", footprint=SHOP, walls=BLUSH, roof="#b9714e", trim=PINK, wares=loaves, sign=pretzel)(shop)
restorable("bookshop", footprint=SHOP, walls=SKY, roof=SLATE, trim=BLUE, wares=books, sign=open_book)(shop)
restorable("florist", footprint=SHOP, walls="#e2f3cf", roof=PURPLE, trim=TEAL, wares=bouquets,
           sign=lambda card: blossom(card, 0, 0, 0.22, PINK))(shop)


@restorable(lean=4, footprint=(2.2, 1.9))
def boathouse(s):
    front, side = s.box(0, 0, 0, 2.2, 1.9, 1.45, TEAL, PLANKS)
    door(front, 0, WHITE, 1.0, 1.2)
    for a in (-0.65, 0.65):
        porthole(side, a, 0.85)
    if s.whole:
        side.stroke(arc(0, 0.8, 0.17, 0.2), WHITE, 9, outlined=True)
        for start in (20, 140, 260):
            side.stroke(arc(0, 0.8, 0.17, 0.2, start, start + 35, 3), RED, 9)
    gable = gable_end(s, 0, 0, 1.45, 2.2, 1.9, 1.1, WHITE)
    for stroke in (arc(0, 0.36, 0.22, 0.2, 180, 360), [(0, 0.16), (0, 0.6)], [(-0.11, 0.5), (0.11, 0.5)],
                   arc(0, 0.66, 0.05, 0.06)):
        gable.stroke(stroke, BLUE, 5)
    gable_roof(s, 0, 0, 1.45, 2.2, 1.9, 1.1, ORANGE)
    if s.whole:
        bird(s.card(0.4, 0, 2.6, 0.9))


@restorable(lean=10, footprint=(0.7, 0.7))
def crane(s):
    s.drum(0, 0, 0, 0.35, 0.25, STONE, courses=True)
    s.post(0, 0, 1.75, RED, 13, 0.25)
    s.rod((0, 0, 1.0), (0, -0.7, 2.05), RED, 6)
    s.rod((0, 0.35, 1.8), (0, -1.2, 2.25), GOLD, 10)
    wheel(s.left_wall(-0.1), 0, 0.75, 0.2, IRON)
    s.post(0, -1.15, 0.95, SAND, 1.5, 1.25)
    if s.whole:
        crate(s, 0, -1.15, 0.9)


@scenery
def driftwood(s):
    s.floor().blob(wobbly(s, 0, 0, 0.6, 0.5), "#7f8468", line=0)
    for a in spread(6, 1):
        s.floor(0.03).stroke([(a, -0.45), (a + 0.1, 0.45)], "#b9b08e", 1.6)
        s.floor(0.03).stroke([(-0.5, a * 0.8), (0.55, a * 0.9)], "#b9b08e", 1.6)
    for u, v in ((0.3, 0.2), (-0.2, -0.1)):
        s.rod((u - 0.3, v + 0.3, 0.05), (u + 0.3, v - 0.3, 0.3 * abs(u) + 0.1), "#a09480", 10)
    litter(s, 0.8, 0.8)


def glazing(wall, colour):
    s = wall.scene
    for a in spread(round(wall.width / 0.36), wall.width):
        pane = colour if s.survives() else DARK
        wall.arch(a, 0.06, 0.29, wall.height - 0.14, pane, edge=WHITE, line=4)
        if s.whole:
            wall.oval(a, 0.22, 0.12, s.random.uniform(0.1, 0.16), "#7cc99a", line=0)
            wall.stroke([(a - 0.07, 0.55), (a + 0.06, 0.75)], WHITE, 3)


def glass_wing(s, v):
    s.box(0, v, 0, 1.5, 1.3, 0.25, BRICK, BRICKS)
    for wall in s.box(0, v, 0.25, 1.5, 1.3, 1.05, WHITE):
        glazing(wall, GLASS)
    for a in spread(4, 1):
        left = [(-0.75, v + (a + d) * 1.3, 1.3) for d in (-0.125, 0.125)]
        left += [(-0.2, v + (a + d) * 0.7, 1.85) for d in (0.125, -0.125)]
        right = [((a + d) * 1.5, v - 0.65, 1.3) for d in (-0.125, 0.125)]
        right += [((a + d) * 0.4, v - 0.35, 1.85) for d in (0.125, -0.125)]
        for pane, light in ((left, 0.8), (right, -0.4)):
            s.shape(pane, tone(GLASS, light) if s.survives() else DARK, edge=WHITE, line=4)
    s.floor(1.85).rect(0, v - 0.35, 0.4, 0.7, WHITE)


def ribbed_dome(s, z, radius, high, ribs):
    s.dome(0, 0, z, radius, high, GLASS)
    for angle in range(135, 316, 30):
        du, dv = math.cos(math.radians(angle)), math.sin(math.radians(angle))
        s.stroke([(r * du, r * dv, b) for r, b in arc(0, z, radius, high, 0, 90, 6)], ribs, 4)
    for r, b in arc(0, z, radius, high, 0, 60, 2):
        s.floor(b).stroke(arc(0, 0, r, r, 125, 325), ribs, 4)
    s.card(0, 0, z + high).ball(0, 0.1, 0.11, 0.14, GOLD)


@restorable(footprint=(1.8, 4.2))
def glasshouse(s):
    glass_wing(s, 1.5)
    s.box(0, 0, 0, 1.9, 1.8, 0.25, BRICK, BRICKS)
    front, side = s.box(0, 0, 0.25, 1.9, 1.8, 1.7, WHITE)
    glazing(front, GLASS)
    glazing(side, GLASS)
    door(front, 0, TEAL, 0.6, 1.15, -0.25)
    ribbed_dome(s, 1.95, 0.86, 1.2, WHITE)
    ivy(s, front, -0.8, 1.4)
    glass_wing(s, -1.55)


@restorable(lean=8, footprint=(1.3, 1.3))
def butterfly_house(s):
    s.drum(0, 0, 0, 0.85, 0.2, CREAM)
    s.drum(0, 0, 0.2, 0.78, 0.9, GLASS)
    for u, v in ring(12, 0.78, 0.26):
        if u + v < 0.1:
            bush(s, u * 0.85, v * 0.85, 0.22, "#7cc99a", PINK, 0.22)
            s.post(u, v, 0.9, GOLD, 2.5, 0.2)
    ribbed_dome(s, 1.1, 0.78, 0.85, GOLD)
    for a, b, colour in ((-0.5, 0.8, ORANGE), (0.4, 1.2, BLUE), (1.2, 1.7, PINK),
                         (-1.1, 1.9, LEMON)) if s.whole else ():
        for side in (-1, 1):
            s.card().blob([(a, b), (a + side * 0.15, b + 0.13), (a + side * 0.11, b - 0.09)], colour, line=1.5)


@restorable(lean=15, footprint=(0.6, 1.1))
def potting_bench(s):
    table(s, 0, 0, 0.5, 1.2, TEAL)
    for v, colour in ((0.38, PINK), (0, LEMON), (-0.38, WHITE)):
        pot(s, 0, v, 0.45, 0.11)
        flower(s, 0, v, 0.63, colour, 0.2, 0.09)
    pot(s, -0.5, -0.3)


@restorable()
def swimming_pool(s):
    s.box(0, 0, 0.01, 3.5, 2.7, 0.1, WHITE)
    water(s, [(-1.58, -1.18), (1.58, -1.18), (1.58, 1.18), (-1.58, 1.18)], 0.11, "#4fd6e0", smooth=False)
    for v in (0.15, -0.15):
        s.stroke([(-1.7, v, 0.11), (-1.68, v, 0.45), (-1.45, v, 0.45), (-1.42, v, 0.11)], WHITE, 3, smooth=True,
                 outlined=True)
    if s.whole:
        s.floor(0.15).stroke(arc(-0.4, -0.45, 0.2, 0.2), PINK, 13, outlined=True)
        s.card(0.3, 0.5, 0.11).ball(0, 0.12, 0.15, 0.15, LEMON)


def bathing_hut(s, colour):
    front, side = s.box(0, 0, 0, 0.9, 0.9, 1.15, WHITE)
    front.stripes(colour, 7)
    side.stripes(colour, 7)
    door(front, 0, colour, 0.4, 0.9)
    porthole(gable_end(s, 0, 0, 1.15, 0.9, 0.9, 0.55, WHITE), 0, 0.17, 0.07)
    gable_roof(s, 0, 0, 1.15, 0.9, 0.9, 0.55, colour)


restorable("hut_red", lean=12, footprint=(0.9, 0.9), colour=RED)(bathing_hut)
restorable("hut_blue", lean=-9, footprint=(0.9, 0.9), colour=BLUE)(bathing_hut)
scenery(bathing_hut, "hut_yellow", colour=GOLD)


@restorable(lean=-18, footprint=(0.9, 0.5))
def lounger(s):
    table(s, -0.1, 0, 0.75, 0.42, WHITE, 0.22)
    for v, colour in zip(spread(3, 0.4), (ORANGE, WHITE, ORANGE)):
        if s.survives():
            s.stroke([(-0.42, v, 0.25), (0.22, v, 0.25), (0.45, v, 0.62)], colour, 11, outlined=True)
    s.post(0.4, 0.45, 1.3, WHITE, 3)
    with s.at(0.4, 0.45):
        canopy(s, 1.25, 0.5 if s.whole else 0.22, 0.28, ORANGE)


@restorable(lean=7, footprint=(0.7, 0.7))
def water_slide(s):
    ladder(s, (0.7, 0, 0), (0.3, 0, 1.4))
    table(s, 0, 0, 0.6, 0.6, WHITE, 1.4)
    s.stroke([(0.3, 0.3, 1.4), (0.3, 0.3, 1.75), (-0.3, 0.3, 1.75), (-0.3, 0.3, 1.4)], RED, 4, outlined=True)
    chute = [(-0.3, 0, 1.38), (-0.6, 0, 1.2), (-1.0, 0, 0.5), (-1.5, 0, 0.25)][:4 if s.whole else 2]
    s.stroke(chute, GOLD, 36, smooth=True, outlined=True)
    s.stroke(chute, tone(LEMON, 1.5), 18, smooth=True)
    flag(s, 0.3, -0.3, 1.4, TEAL, 0.8)


@restorable(lean=-8, footprint=(1.1, 1.1))
def juice_bar(s):
    s.drum(0, 0, 0, 0.58, 0.55, WOOD, stripe=SAND, band=1, top=CREAM)
    s.post(0, 0, 1.0, TIMBER, 8, 0.55)
    for (u, v), colour in zip(ring(6, 0.42)[2:], (PINK, LIME, ORANGE, LEMON)) if s.whole else ():
        s.drum(u, v, 0.55, 0.05, 0.17, colour)
    canopy(s, 1.5, 0.78, 0.65, "#e5b95e", SAND)
    for u, v in ((-0.85, 0.1), (0.1, -0.85)):
        s.drum(u, v, 0, 0.12, 0.3, WOOD, top=TEAL)
