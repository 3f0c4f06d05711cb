"""The wishbell plant and the boxes its seeds come in."""
from kit import *
from _garnish import mound, tree_crown, trunk


def wishbell(x, y, r, colour=LILAC, rot=0):
    """A flower hanging from (x, y)."""
    with at(x, y, rot, r / 10):
        glow(0, 19, 11, YELLOW)
        circle(0, 19, 3.2, GOLD)
        sym("M0 0C10 0 6 11 12 17Q7 19 4.5 15.5Q3 18.5 0 19", colour, axis=0)
        ellipse(0, 0.5, 4, 2, TEAL)


def ribbon(x, y, colour):
    path(f"M{x} {y}h6q-3 8 1 17l-4 -3l-4 3q-2 -9 1 -17Z", colour)


def seed():
    with turn(20):
        drop(50, 60, 24, PURPLE)
        star(50, 60, 12, GOLD)


def waking_seed():
    tube("M54 56C48 40 52 22 66 22C78 24 74 38 66 35", 5.5, MINT)
    put(seed, 46, 68, 0.7, -20)
    mound()


def hopeful_sprout():
    tube("M50 82V56", 5, TEAL)
    leaf(50, 60, 38, -24, TEAL, 0.3)
    leaf(50, 60, 38, 24, MINT, 0.3)
    mound()


def seedling():
    tube("M50 82V32", 4, TEAL)
    for _ in mirrored():
        leaf(50, 70, 34, 68, TEAL)
        leaf(50, 50, 27, 55, MINT)
    leaf(50, 34, 16, 0, MINT)
    mound()


def base_leaves():
    for _ in mirrored():
        leaf(50, 80, 36, 58, TEAL, 0.28)


def bud():
    tube("M50 82Q44 60 50 42", 4, TEAL)
    base_leaves()
    drop(50, 30, 16, LILAC)
    line("M50 6Q40 28 47 44M51 6Q60 28 54 44", PURPLE)
    for _ in mirrored():
        leaf(50, 49, 19, 62, MINT)
    mound()


def first_bell():
    tube("M48 82C26 20 52 0 66 22", 4, TEAL)
    base_leaves()
    wishbell(66, 21, 17, rot=-12)
    mound()


def twin_bells():
    for flipped in mirrored():
        tube("M50 82C48 20 66 4 76 26", 3.6, TEAL)
        wishbell(76, 25, 15, PINK if flipped else LILAC, -10)
    base_leaves()
    mound()


def bell_spray(colours):
    for _ in mirrored():
        tube("M50 58C52 20 72 10 80 24", 3, TEAL)
        leaf(50, 58, 28, 62, MINT, 0.28)
        wishbell(80, 23, 11, colours[0], -12)
    tube("M50 58V6", 3, TEAL)
    wishbell(50, 5, 13, colours[1])


def potted():
    bell_spray((LILAC, PINK))
    pot(CLAY)


def ribboned():
    for _ in mirrored():
        tube("M50 58Q74 36 90 52", 3, TEAL)
        wishbell(90, 51, 9, WHITE, -10)
    bell_spray((PINK, SKY))
    for x, colour in ((29, GOLD), (66, RED)):
        ribbon(x, 18, colour)
    pot(PURPLE)
    bow(50, 68, 18, GOLD)


def trellis():
    for _ in around(50, 84, 4, -27, 54):
        tube("M0 0V-78", 3.6, WHITE)
    tube("M16 24Q50 6 84 24M27 46Q50 34 73 46", 3.6, WHITE)
    tube("M50 76C10 56 90 46 46 20", 3, TEAL)
    for x, y, rot in ((38, 62, -70), (60, 42, 60), (46, 22, -40), (56, 70, 60)):
        leaf(x, y, 19, rot, TEAL)
    for x, y, colour in ((22, 24, LILAC), (76, 22, PINK), (52, 12, SKY), (38, 38, PINK), (72, 48, LILAC)):
        wishbell(x, y, 9.5, colour)
    rect(24, 74, 52, 18, PURPLE)
    star(50, 83, 7, GOLD)


def arch():
    ellipse(50, 90, 46, 6, LIME)
    tube("M18 88V44a32 32 0 0 1 64 0V88", 9, WHITE)
    for _ in around(50, 44, 9, -110, 220):
        leaf(-6, -30, 19, 50, TEAL)
    for _ in mirrored():
        cloud(82, 83, 14, 10, TEAL)
        ribbon(80, 58, ROSE)
        wishbell(84, 26, 9, PINK, -20)
        wishbell(68, 40, 8, SKY)
    wishbell(50, 18, 14)
    star(50, 9, 9, GOLD)


def wishing_tree():
    glow(50, 45, 50)
    ellipse(50, 90, 36, 6, MINT)
    trunk(8, 48, CREAM)
    tree_crown(50, 20, 32, 19, TEAL)
    for x in (24, 76):
        tree_crown(x, 38, 25, 18, TEAL)
    for x, colour in ((19, RED), (76, GOLD)):
        ribbon(x, 53, colour)
    for x, y, colour in ((10, 42, PINK), (32, 42, LILAC), (68, 42, PINK), (90, 42, LILAC),
                         (32, 14, WHITE), (68, 14, WHITE)):
        wishbell(x, y, 8.5, colour)
    star(50, 30, 12, GOLD)
    sparkles("8 12 92 10 90 78")


def wish_pouch():
    sack(LILAC, GOLD)
    wishbell(50, 50, 14, WHITE)


def wish_box():
    cylinder(50, 48, 32, 32, PURPLE)
    cylinder(50, 36, 35, 10, LILAC)
    bow(50, 30, 20, MINT)
    wishbell(50, 62, 11, WHITE)


def wish_casket():
    chest(PURPLE, SILVER, MINT)
    wishbell(50, 25, 9, WHITE)


def starlit_box():
    glow(50, 34, 42)
    for _ in mirrored():
        rect(18, 84, 12, 9, GOLD)
    poly("12 50 88 50 82 87 18 87", NAVY, r=4)
    poly("28 26 72 26 90 50 10 50", NAVY.mix(PURPLE), r=5)
    rect(8, 47, 84, 7, GOLD)
    for x, y in ((27, 68), (73, 68), (32, 38), (68, 38)):
        star(x, y, 6, YELLOW)
    wishbell(50, 56, 13, GOLD)
    star(50, 19, 15, GOLD)
    sparkles("14 22 86 16")


chain("LittlePass_Prays", [seed, waking_seed, hopeful_sprout, seedling, bud, first_bell, twin_bells,
                           potted, ribboned, trellis, arch, wishing_tree], first=54, last=92)
chain("LittlePass_Prays_hezi", [wish_pouch, wish_box, wish_casket])
chain("LittlePass_Prays_xiyouhezi", [starlit_box])
