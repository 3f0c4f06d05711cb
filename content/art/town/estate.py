"""The Old Gate, Lantern Lane, the Coach House and Fountain Square."""
from _town import *


@restorable(lean=62)
def post_box(s):
    s.drum(0, 0, 0, 0.22, 0.12, IRON)
    s.drum(0, 0, 0.12, 0.19, 0.7, RED)
    s.dome(0, 0, 0.82, 0.23, 0.2, RED)
    front = s.card(-0.13, -0.13)
    front.rect(0, 0.62, 0.24, 0.06, DARK, edge=GOLD)
    front.rect(0, 0.3, 0.2, 0.2, WHITE, line=1.5)
    if s.whole:
        bird(s.card(0, 0, 1.0, 0.7), BLUE)
        flowers(s, -0.3, 0.2, 0, 0.2, count=4)


@scenery
def lost_letters(s):
    for u, v in scatter(s, 9, 0.5, 0.5):
        s.floor().rect(u, v, 0.26, 0.18, "#e6dcc0", line=1.5)
        s.floor().stroke([(u - 0.13, v + 0.18), (u, v + 0.07), (u + 0.13, v + 0.18)], "#a08c6c", 1.5)


@restorable(footprint=(1.5, 1.5))
def lodge(s):
    s.drum(0, 0, 0, 0.98, 0.4, STONE, courses=True)
    s.drum(0, 0, 0.4, 0.92, 1.3, CREAM)
    door(s.left_wall(-0.95), 0, TEAL, 0.5, 1.05)
    window(s.right_wall(-0.92), 0, 0.72, 0.36, 0.55, arched=True, box=True)
    ivy(s, s.card(-0.67, -0.67), 0, 1.3)
    with s.at(z=1.7), s.leaning(7):
        if s.whole:
            s.cone(0, 0, 0.01, 1.16, 1.75, RED, courses=True)
            flag(s, 0, 0, 1.7, GOLD, 0.45)
        else:
            s.lathe(0, 0, [(1.16, 0.01), (0.64, 0.63), (0.5, 0.85)], RED, courses=True, top="#14121a")
            for u, v in ring(5, 0.45):
                s.rod((u, v, 0.85), (u * 0.3, v * 0.3, s.random.uniform(1.1, 1.6)), TIMBER, 5)


@restorable(lean=-24, footprint=(0.2, 0.2))
def signpost(s):
    s.shadow(0, 0, 0.12)
    s.post(0, 0, 1.3, TIMBER, 7)
    for z, facing, colour in ((1.1, 1, TEAL), (0.83, -1, GOLD), (0.56, 1, PINK)):
        card = s.card(0, 0, z, facing=facing)
        card.shape([(-0.2, -0.1), (0.32, -0.08), (0.46, 0.03), (0.32, 0.12), (-0.2, 0.1)], colour)
        card.stroke([(-0.08, 0), (0.26, 0.02)], WHITE, 3)


@restorable(footprint=(1.3, 1.3))
def clock_tower(s):
    front, side = s.box(0, 0, 0, 1.25, 1.25, 2.1, "#eab98c", BRICKS)
    door(front, 0, BLUE)
    window(side, 0, 1.0, 0.3, 0.6, arched=True, box=True)
    ivy(s, side, -0.4, 1.5)
    s.box(0, 0, 2.1, 1.45, 1.45, 0.12, WHITE)
    for wall in s.box(0, 0, 2.22, 1.3, 1.3, 1.15, CREAM):
        wall.oval(0, 0.5, 0.37, 0.41, WHITE, edge=GOLD, line=6)
        for a, b in arc(0, 0.5, 0.28, 0.31, steps=12):
            wall.dot(a, b, 0.018, IRON)
        wall.stroke([(-0.12, 0.62), (0, 0.5), (0.18, 0.7)] if s.whole else [(0, 0.5), (0.04, 0.2)], IRON, 4)
    hip_roof(s, 0, 0, 3.37, 1.3, 1.3, 1.3 if s.whole else 0.8, TEAL, flat=0 if s.whole else 0.5)
    if s.whole:
        s.post(0, 0, 0.25, GOLD, 3, 4.67)
        bird(s.card(0, 0, 4.88), GOLD)


COACH_HOUSE = (3.0, 2.3)


@restorable(footprint=COACH_HOUSE)
def coach_house(s):
    s.box(0, 0, 0, 3.06, 2.36, 0.25, STONE, BRICKS)
    front, side = s.box(0, 0, 0.25, *COACH_HOUSE, 1.55, CREAM)
    timber_frame(front, 1)
    timber_frame(side, 3)
    door(front, 0, TEAL, 1.15, 1.45, -0.25)
    for a in (-1, 0, 1):
        window(side, a, 0.5, 0.42, 0.58, shutters=TEAL, box=True)
    gable = gable_end(s, 0, 0, 1.8, *COACH_HOUSE, 1.45, CREAM)
    for a in (-0.5, 0.5):
        gable.stroke([(a, 0), (a, 0.8)], TIMBER, 7)
    porthole(gable, 0, 0.5, 0.22)
    ivy(s, front, -0.92, 1.5)
    lantern(s, -1.55, -0.88, 1.05, size=0.75)


@restorable()
def coach_house_roof(s):
    gable_roof(s, 0, 0, 1.8, *COACH_HOUSE, 1.45, RED)
    chimney(s, 1.0, -0.25, 2.92, 0.65)
    if s.whole:
        _, front = s.box(-0.35, -0.72, 2.12, 0.62, 0.5, 0.6, CREAM)
        window(front, 0, 0.12, 0.3, 0.36)
        hip_roof(s, -0.35, -0.68, 2.72, 0.55, 0.5, 0.36, RED)


@restorable(footprint=(0.9, 0.9))
def well(s):
    s.post(0.45, 0, 1.3, TIMBER, 7)
    s.drum(0, 0, 0, 0.46, 0.46, STONE, courses=True)
    s.floor(0.46).oval(0, 0, 0.33, 0.33, "#3f93b8" if s.whole else DARK)
    s.post(-0.42, 0, 0.9 if s.whole else 0.35, TIMBER, 7, 0.4)
    if s.ruined:
        s.rod((0.45, 0, 1.25), (-0.3, -0.5, 0.1), WOOD, 10)
        return
    s.post(0, 0, 0.5, SAND, 1.5, 0.75)
    pot(s, 0, 0, 0.62, 0.1, WOOD)
    gable_end(s, 0, 0, 1.35, 0.85, 0.7, 0.42, WOOD)
    gable_roof(s, 0, 0, 1.35, 0.85, 0.7, 0.42, TEAL)
    flowers(s, -0.5, -0.35, 0, 0.2, count=4)


@restorable(lean=6, footprint=(1.2, 1.5))
def workshop(s):
    back, _ = s.box(0.55, 0, 0, 0.12, 1.6, 1.5, WOOD, PLANKS)
    for a, head in ((-0.45, IRON), (-0.15, RED), (0.2, IRON), (0.5, TEAL)):
        back.stroke([(a, 0.6), (a, 0.9)], SAND, 3, outlined=True)
        back.rect(a, 0.88, 0.16, 0.08, head, line=1.5)
    table(s, 0.1, 0, 0.6, 1.3, tone(WOOD, 1))
    s.box(0.05, 0.3, 0.45, 0.22, 0.36, 0.15, RED)
    s.drum(0, -0.35, 0.45, 0.09, 0.16, WHITE, top=TEAL)
    for v in (0.75, -0.75):
        s.post(-0.15, v, 1.45, TIMBER, 6)
    slope(s, (-0.25, 0, 1.42), (0, -1, 0), (0.9, 0, 0.4), 1.8, 1.8, TEAL, 0.3)


@scenery
def vegetable_patch(s):
    s.box(0, 0, 0, 1.4, 1.2, 0.16, WOOD, top=SOIL)
    for v, colour in ((0.38, LIME), (0, RED), (-0.38, ORANGE)):
        for u in reversed(spread(3, 1.25)):
            if colour == RED:
                bush(s, u, v, 0.24, HEDGE, RED, 0.2)
            else:
                s.card(u, v, 0.16).ball(0, 0.1, 0.18, 0.14, colour)
                s.card(u, v, 0.16).stroke([(0, 0.2), (0.03, 0.28)], HEDGE, 4)


@restorable(lean=9, footprint=(1.8, 0.1))
def washing_line(s):
    for u in (0.95, -0.95):
        s.shadow(u, 0, 0.08)
        s.post(u, 0, 1.3, WOOD, 5)
    line = s.right_wall(0)
    line.light = 0
    line.stroke([(-0.95, 1.25), (0, 1.14), (0.95, 1.25)], WHITE, 2, smooth=True)
    line.shape([(-0.75, 1.21), (-0.25, 1.15), (-0.2, 0.5), (-0.45, 0.56 if s.whole else 0.9), (-0.7, 0.52)], WHITE)
    if s.whole:
        line.shape([(-0.12, 1.14), (0.4, 1.16), (0.46, 0.96), (0.33, 0.95), (0.33, 0.68), (-0.03, 0.67), (-0.03, 0.94),
                    (-0.16, 0.95)], PINK)
    for a in (0.58, 0.76):
        line.stroke([(a, 1.18), (a, 0.95), (a + 0.06, 0.9)], BLUE, 7, outlined=True)


@restorable(lean=14, footprint=(0.7, 0.7))
def cat_house(s):
    front, _ = s.box(0, 0, 0, 0.7, 0.7, 0.52, LEMON, PLANKS)
    front.arch(0, 0, 0.36, 0.42, DARK)
    gable = gable_end(s, 0, 0, 0.52, 0.7, 0.7, 0.42, LEMON)
    gable_roof(s, 0, 0, 0.52, 0.7, 0.7, 0.42, BLUE)
    if s.whole:
        fish(s.card(*gable.point(0, 0.1), size=0.5), ORANGE)
        s.drum(-0.65, -0.2, 0, 0.11, 0.07, RED, top=WHITE)


@restorable(lean=-13, footprint=(0.2, 1))
def notice_board(s):
    for v in (0.45, -0.45):
        s.post(0, v, 1.2, TIMBER, 7)
    s.shadow(0, 0, 0.1, 1)
    front, _ = s.box(0, 0, 0.45, 0.07, 1.0, 0.75, WOOD)
    for a, b, colour in ((-0.3, 0.25, WHITE), (0, 0.12, LEMON), (0.3, 0.28, BLUSH)) if s.whole else ():
        front.rect(a, b, 0.23, 0.32, colour, line=1.4)
        front.dot(a, b + 0.28, 0.02, RED)
    slope(s, (-0.16, 0, 1.2), (0, -1, 0), (0.22, 0, 0.18), 1.2, 1.2, RED, 0.3)


@restorable(lean=48, footprint=(0.4, 0.4))
def dovecote(s):
    s.shadow(0, 0, 0.25, height=2)
    s.post(0, 0, 1.1, WHITE, 8)
    s.drum(0, 0, 1.05, 0.36, 0.05, WOOD)
    s.drum(0, 0, 1.1, 0.27, 0.5, WHITE)
    for a in (-0.17, 0.15):
        s.card(-0.16, -0.16, 1.17).arch(a, 0, 0.14, 0.22, DARK)
    s.cone(0, 0, 1.6, 0.38, 0.5, BLUE, courses=True)
    for u, v, z in ((0, 0, 2.07), (-0.4, 0.15, 0), (-0.1, -0.45, 0)) if s.whole else ():
        bird(s.card(u, v, z, 0.7, 1 if v >= 0 else -1))


@restorable(footprint=(0.8, 0.8))
def founder_statue(s):
    front, _ = s.box(0, 0, 0, 0.75, 0.75, 0.6, CREAM, BRICKS)
    front.rect(0, 0.18, 0.4, 0.24, GOLD)
    s.box(0, 0, 0.6, 0.85, 0.85, 0.08, WHITE)
    bronze = "#72c2ae"
    with s.at(0, 0, 0.68) if s.whole else s.at(-0.7, -0.1, 0.15), s.leaning(84):
        card = s.card()
        card.shape([(-0.34, 0), (-0.13, 0.62), (-0.17, 0.92), (0.17, 0.92), (0.13, 0.62), (0.34, 0), (0, -0.1)], bronze)
        card.shape([(0.05, -0.06), (0.04, 0.9), (0.15, 0.9), (0.11, 0.62), (0.31, 0.01)], tone(bronze, -0.8), line=0)
        card.stroke([(0.14, 0.86), (0.33, 0.98), (0.42, 1.25)], bronze, 8, outlined=True)
        card.stroke([(-0.15, 0.86), (-0.28, 0.68), (-0.14, 0.58)], bronze, 8, outlined=True)
        card.ball(0, 1.07, 0.15, 0.16, bronze)
        card.ball(0, 1.25, 0.13, 0.1, bronze)
        card.oval(0, 1.18, 0.27, 0.05, bronze)
        lantern(s, 0.23, -0.23, 0.92, GOLD, 0.65)
    if s.whole:
        s.drum(-0.6, -0.35, 0, 0.13, 0.24, GOLD)
        s.dome(-0.6, -0.35, 0.24, 0.15, 0.1, ORANGE)
