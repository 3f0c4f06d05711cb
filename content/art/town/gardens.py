"""The botanical garden, the maze and the chapel."""
from _town import *


@restorable(lean=8, footprint=(0.3, 2))
def moon_gate(s):
    s.shadow(0, 0, 0.3, 2.2, 1.5)
    sweep = 200 if s.whole else 70
    for u, paint in ((0.14, tone(CREAM, -1)), (0.05, tone(CREAM, -1)), (-0.1, WHITE)):
        s.left_wall(u).stroke(arc(0, 0.85, 0.8, 0.92, -50, sweep + 30), paint, 27, outlined=u != 0.05)
    s.left_wall(-0.1).stroke(arc(0, 0.85, 0.68, 0.79, -50, sweep + 30), RED, 5)
    for v in (0.85, -0.85):
        bush(s, -0.1, v, 0.35, HEDGE, PINK)
    if s.whole:
        hip_roof(s, 0, 0, 1.85, 0.25, 1.2, 0.25, TEAL)


@restorable(lean=65, footprint=(0.4, 0.4))
def stone_lantern(s):
    column(s, 0, 0, 0, 0.45, STONE, 0.09)
    for wall in s.box(0, 0, 0.45, 0.28, 0.28, 0.28, STONE):
        wall.rect(0, 0.06, 0.15, 0.16, LEMON if s.whole else DARK, line=1.4)
    s.cone(0, 0, 0.75, 0.3, 0.3, STONE, sides=8)
    glow(s, 0, 0, 0.55)


@restorable(footprint=(1.9, 1.9))
def pagoda(s):
    s.box(0, 0, 0, 2.0, 2.0, 0.2, STONE, BRICKS)
    z = 0.2
    for size, high in ((1.55, 1.2), (1.15, 0.75), (0.75, 0.65))[:3 if s.whole else 2]:
        front, side = s.box(0, 0, z, size, size, high, CREAM)
        for wall in (front, side):
            timber_frame(wall, 1, RED)
            porthole(wall, 0, high * 0.4, size * 0.15, LEMON)
        if z < 1:
            door(front, 0, RED, 0.55, 0.85)
        z += high
        top = size < 1
        hip_roof(s, 0, 0, z, size + 0.3, size + 0.3, 0.7 if top else 0.35, TEAL, flat=0 if top else size - 0.4)
        reach = size / 2 + 0.3
        for u, v in ((-reach, reach), (reach, -reach), (-reach, -reach)) if s.whole else ():
            s.rod((u, v, z), (u * 1.08, v * 1.08, z + 0.15), GOLD, 5)
            s.card(u, v, z).ball(0, -0.17, 0.08, 0.1, RED)
        z += 0.35
    if s.whole:
        s.post(0, 0, 0.4, GOLD, 5, z + 0.35)


@restorable(footprint=(1.4, 1.4))
def observatory(s):
    s.drum(0, 0, 0, 0.88, 1.4, CREAM, courses=True)
    door(s.left_wall(-0.89), 0, BLUE)
    porthole(s.right_wall(-0.88), 0, 0.8)
    s.drum(0, 0, 1.4, 0.95, 0.1, GOLD)
    s.dome(0, 0, 1.5, 0.86, 1.0, "#6574c9")
    card = s.card(0, 0, 1.5)
    card.blob([(0.15, 0.85), (0.45, 0.85), (0.85, 0.05), (0.45, -0.1)], DARK)
    if s.whole:
        card.stroke([(0.45, 0.35), (0.85, 0.85)], GOLD, 17, outlined=True)
        card.stroke([(0.85, 0.85), (1.15, 1.22)], GOLD, 25, outlined=True)
        card.oval(1.18, 1.26, 0.1, 0.1, SKY)
        for a, b in ((-0.7, 0.1), (-0.35, 0.55), (-0.15, -0.15)):
            star(card, a, b, 0.11, LEMON)


def chessman(s, colour, crowned):
    s.lathe(0, 0, [(0.25, 0), (0.25, 0.1), (0.15, 0.2), (0.08, 0.62), (0.18, 0.68), (0.07, 0.74)], colour)
    if crowned:
        s.lathe(0, 0, [(0.08, 0.74), (0.18, 1.05)], colour, top=GOLD)
        star(s.card(0, 0, 1.2), 0, 0, 0.15)
    else:
        s.card(0, 0, 0.88).ball(0, 0, 0.18, 0.18, colour)


restorable("white_queen", lean=80, footprint=(0.4, 0.4), colour=WHITE, crowned=True)(chessman)
restorable("red_pawn", lean=-78, footprint=(0.4, 0.4), colour=RED, crowned=False)(chessman)
scenery(chessman, "white_pawn", colour=WHITE, crowned=False)
scenery(chessman, "red_queen", colour=RED, crowned=True)


@scenery
def topiary_spiral(s):
    pot(s, 0, 0, 0, 0.22, CREAM)
    for z, wide in ((0.62, 0.42), (0.95, 0.33), (1.24, 0.24), (1.47, 0.14)):
        foliage(s, 0, 0, z, wide, wide * 0.55 + 0.04, HEDGE)


@restorable(lean=24, footprint=(0.6, 0.6))
def sundial(s):
    s.drum(0, 0, 0, 0.48, 0.1, CREAM)
    column(s, 0, 0, 0.1, 0.6, WHITE, 0.13)
    s.drum(0, 0, 0.7, 0.36, 0.06, GOLD)
    for u, v in ring(12, 0.28):
        s.floor(0.76).dot(u, v, 0.02, TIMBER)
    if s.whole:
        s.right_wall(0).shape([(-0.2, 0.76), (0.2, 0.76), (0.2, 1.15)], ORANGE)


@scenery
def hedge_arch(s):
    hedge(s, 0, 0.65, 0.45, 0.4, 1.2)
    for a, b in arc(0, 1.25, 0.65, 0.45, 180, 0, 5):
        foliage(s, 0, -a, b, 0.32, 0.28, HEDGE, WHITE)
    hedge(s, 0, -0.65, 0.45, 0.4, 1.1)


@restorable(lean=70, footprint=(0.5, 0.5))
def stone_owl(s):
    s.box(0, 0, 0, 0.42, 0.42, 0.5, CREAM, BRICKS)
    card = s.card(0, 0, 0.5)
    for side in (-1, 1):
        card.shape([(side * 0.22, 0.45), (side * 0.23, 0.74), (0, 0.55)], STONE)
    card.ball(0, 0.31, 0.26, 0.33, STONE)
    for side in (-1, 1):
        card.oval(side * 0.1, 0.44, 0.09, 0.09, WHITE, line=1.6)
        card.dot(side * 0.1, 0.44, 0.04, IRON)
    card.shape([(-0.04, 0.37), (0.04, 0.37), (0, 0.27)], GOLD, line=1.4)


@restorable(footprint=(0.8, 0.8))
def bluebird_tower(s):
    s.drum(0, 0, 0, 0.5, 1.7 if s.whole else 1.15, CREAM, courses=True, top=None if s.whole else DARK)
    door(s.left_wall(-0.5), 0, BLUE, 0.36, 0.8)
    ivy(s, s.card(-0.2, -0.45), 0, 1.5 if s.whole else 1.1)
    if s.ruined:
        return
    s.drum(0, 0, 1.7, 0.6, 0.1, WHITE)
    for index, (u, v) in enumerate(ring(6, 0.45, 0.26)):
        if index == 4:
            bird(s.card(0, 0, 1.8, 1.3), BLUE)
        s.post(u, v, 0.85, GOLD, 3, 1.8)
    s.cone(0, 0, 2.65, 0.62, 0.95, BLUE, courses=True)
    star(s.card(0, 0, 3.7), 0, 0, 0.16)


CHAPEL = (2.9, 2.1)


@restorable(footprint=CHAPEL)
def chapel(s):
    front, side = s.box(0, 0, 0, *CHAPEL, 1.8, WHITE)
    door(front, 0, PINK, 0.85, 1.35)
    for a, glass in ((-0.95, LILAC), (0, LEMON), (0.95, PINK)):
        window(side, a, 0.45, 0.42, 1.0, arched=True, glass=glass)
    gable = gable_end(s, 0, 0, 1.8, *CHAPEL, 1.55, WHITE)
    porthole(gable, 0, 0.42, 0.32, BLUE)
    if s.whole:
        blossom(gable, 0, 0.42, 0.27, PINK)
    garland(s, front.points(arc(0, 0.9, 0.58, 0.62, 180, 0, 6)), WHITE, 0.14)


@restorable()
def chapel_roof(s):
    gable_roof(s, 0, 0, 1.8, *CHAPEL, 1.55, "#7ba3e0", GOLD)


@restorable(footprint=(1, 1))
def belfry(s):
    front, side = s.box(0, 0, 0, 1.05, 1.05, 2.4, WHITE)
    window(front, 0, 1.1, 0.28, 0.75, arched=True, glass=LILAC)
    ivy(s, front, -0.3, 1.5)
    s.box(0, 0, 2.4, 1.2, 1.2, 0.1, BLUSH)
    for wall in s.box(0, 0, 2.5, 0.98, 0.98, 0.95 if s.whole else 0.4, WHITE, top=None if s.whole else DARK):
        if s.whole:
            wall.arch(0, 0.08, 0.55, 0.72, "#5a5478")
            wall.dot(0, 0.19, 0.045, ORANGE)
            wall.shape([(-0.2, 0.22), (-0.13, 0.32)] + arc(0, 0.48, 0.12, 0.13, 180, 0, 6) + [(0.13, 0.32),
                                                                                              (0.2, 0.22)],
                       GOLD)
    if s.whole:
        hip_roof(s, 0, 0, 3.45, 0.95, 0.95, 1.7, "#7ba3e0")
        heart(s.card(0, 0, 5.3), 0, 0, 0.17, GOLD)


@restorable(lean=30, footprint=(0.4, 0.9))
def wedding_seats(s):
    for v in (0.22, -0.22):
        table(s, 0, v, 0.32, 0.32, WHITE, 0.3)
        s.floor(0.31).oval(0, v, 0.11, 0.11, BLUSH, line=1.2)
        back = s.left_wall(-0.15, v)
        back.arch(0, 0.28, 0.32, 0.4, WHITE)
        if s.whole:
            heart(back, 0, 0.48, 0.09, PINK)


@restorable(lean=-14, footprint=(1.4, 0.7))
def banquet(s):
    _, side = s.box(0, 0, 0, 1.5, 0.7, 0.45, WHITE)
    if s.ruined:
        return
    for a in spread(4, 1.5):
        side.stroke(arc(a, 0.42, 0.18, 0.15, 180, 360, 6), PINK, 4)
    bush(s, 0.55, 0, 0.17, LEAF, PINK, 0.48)
    for tier, radius in enumerate((0.27, 0.19, 0.11)):
        s.drum(0, 0, 0.45 + tier * 0.2, radius, 0.2, BLUSH, top=WHITE)
    heart(s.card(0, 0, 1.17), 0, 0, 0.09, RED)
    for v in (0.15, -0.15):
        s.drum(-0.55, v, 0.45, 0.04, 0.15, LEMON)


@restorable(lean=14, footprint=(0.7, 1))
def piano(s):
    front, _ = s.box(0.15, 0, 0, 0.35, 1.0, 0.9, WHITE)
    front.rect(0, 0.58, 0.36, 0.24, CREAM, edge=GOLD)
    s.box(-0.13, 0, 0.42, 0.22, 1.0, 0.09, WHITE, top="#ffffff")
    for v in spread(9, 0.9):
        s.stroke([(-0.04, v, 0.51), (-0.16, v, 0.51)], DARK, 3)
    s.drum(-0.55, 0, 0, 0.14, 0.28, GOLD, top=PINK)
    garland(s, [(0.15, 0.3, 0.98), (0.15, 0.1, 0.96)], PINK, 0.13)


@scenery
def sky_lanterns(s):
    for a, b in scatter(s, 9, 1.7, 1.3):
        size = s.random.uniform(0.7, 1.1)
        glow(s, a / 2, -a / 2, b + 0.15, 0.36 * size)
        card = s.card(a / 2, -a / 2, b, size)
        card.blob([(-0.09, 0), (0.09, 0), (0.15, 0.28), (0, 0.37), (-0.15, 0.28)], "#ffc46b", line=1.6)
        card.dot(0, 0.08, 0.055, WHITE)
