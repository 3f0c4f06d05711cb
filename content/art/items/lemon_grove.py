"""The lemon tree and what is picked from it."""
from kit import *
from _garnish import LEMON, lemon, mound, tree_crown, trunk


def blossom(x, y, r):
    flower(x, y, r, WHITE, centre=LEMON)


def pip():
    with turn(30):
        sym("M50 14C56 26 72 40 70 62Q68 84 50 86", CREAM)
        line("M52 32Q62 52 56 74", SAND.deep, 1.8)
        shine("M39 58Q39 46 44 38", 3)


def planted_pip():
    tube("M72 84V48", 4, WOOD)
    rect(56, 30, 32, 24, WHITE)
    lemon(72, 42, 9)
    put(pip, 40, 66, 0.5, -40)
    mound(half_width=34)


def lemon_sprout():
    sprout(50, 82, 56, LIME)
    mound()
    put(pip, 66, 78, 0.28, 20)


def seedling():
    pot(CLAY)
    tube("M50 56V26", 3.6, GREEN)
    for _ in mirrored():
        leaf(50, 48, 27, 62)
    leaf(50, 32, 24, -28, LIME)
    leaf(50, 32, 22, 35, LIME)
    lemon(50, 78, 7)


def sapling():
    put(pot, 50, 62, 0.8, colour=LEMON)
    tube("M50 66V22M50 50L34 36M50 44L66 30", 4, BROWN)
    for x, y, rot in ((34, 36, -45), (66, 30, 45), (50, 22, 0)):
        for spread, colour in ((-55, GREEN), (55, GREEN), (0, LIME)):
            leaf(x, y, 20, rot + spread, colour)


def standard(pot_colour, r):
    put(pot, 50, 66, 0.74, colour=pot_colour)
    tube("M50 70V40", 6, BROWN)
    tree_crown(50, 30, r, r * 0.88)


def blossoming():
    standard(PINK, 28)
    for x, y in ((36, 24), (58, 17), (66, 36), (44, 41)):
        blossom(x, y, 8)


def little_tree():
    standard(TEAL, 32)
    for x, y in ((34, 34), (52, 17), (66, 38)):
        lemon(x, y, 8, 60)


def patio_tree():
    tube("M50 70V36M50 58L32 44M50 58L68 44", 5.5, BROWN)
    for x, y in ((50, 19), (25, 39), (75, 39)):
        tree_crown(x, y, 22, 18, FOREST)
    for x, y in ((42, 17), (59, 22), (18, 41), (33, 42), (77, 41)):
        lemon(x, y, 6.5, 60)
    poly("30 70 70 70 66 95 34 95", WHITE, r=3)
    rect(26, 67, 48, 7, BLUE)
    flower(50, 84, 8, BLUE, 4)


def orchard_tree():
    ellipse(50, 89, 36, 6, LIME)
    trunk(6, 52)
    tree_crown(50, 35, 44, 32)
    for x, y in ((20, 38), (36, 20), (58, 16), (78, 32), (52, 36), (36, 52), (68, 52)):
        lemon(x, y, 7, 60)
    lemon(72, 86, 7)


def grand_tree():
    glow(50, 40, 52)
    ellipse(50, 90, 46, 7, LIME)
    trunk(9, 52)
    for x, y, rx in ((50, 20, 34), (23, 43, 26), (77, 43, 26)):
        tree_crown(x, y, rx, 21, FOREST)
    for x, y in ((34, 17), (52, 10), (68, 21), (12, 44), (29, 51), (72, 50), (88, 42), (50, 31)):
        lemon(x, y, 7, 60)
    for x, y in ((25, 34), (76, 35)):
        blossom(x, y, 6)
    tube("M24 92L31 62M35 92L41 62M26 83H37M29 72H39", 2.6, CREAM)
    for x, y in ((71, 77), (83, 77)):
        lemon(x, y, 6)
    put(basket, 77, 77, 0.42)
    sparkles("8 14 94 12")


def single_leaf():
    tube("M22 82L32 72", 3.5, FOREST)
    leaf(30, 74, 70, 42, LIME.mix(GREEN), 0.3)


def leaf_pair():
    tube("M46 88L50 70", 4, BROWN)
    leaf(50, 72, 54, -36, GREEN, 0.3)
    leaf(50, 72, 60, 32, LIME, 0.3)


def sprig():
    with turn(30):
        tube("M50 98V30", 4, BROWN)
        for _ in mirrored():
            leaf(50, 80, 38, 58, FOREST, 0.3)
            leaf(50, 56, 34, 50, GREEN, 0.3)
        leaf(50, 36, 34, 0, LIME, 0.3)


def leaf_basket():
    for length, count, colour in ((50, 7, GREEN), (36, 4, LIME)):
        for _ in around(50, 66, count, -length * 1.3, length * 2.6):
            leaf(0, 0, length, 0, colour, 0.24)
    basket()
    bow(50, 66, 15, LEMON)


def bud():
    tube("M42 90Q50 78 50 64", 5, GREEN)
    leaf(46, 82, 32, 70)
    ellipse(50, 42, 17, 26, WHITE, to=PINK)
    line("M50 18Q42 40 50 64", ROSE, 1.4, 0.7)
    cloud(50, 66, 12, 6, LIME, puffs=5)


def open_blossom():
    for rot in (-140, 110):
        leaf(50, 50, 46, rot)
    blossom(50, 50, 38)
    for _ in around(50, 50, 10):
        circle(0, -15, 2, GOLD, line=0.5)


def blossom_spray():
    tube("M10 88Q40 66 76 24", 5, BROWN)
    for x, y, rot in ((24, 78, 110), (42, 60, -45), (66, 36, 100), (70, 30, -10)):
        leaf(x, y, 32, rot)
    lemon(74, 72, 13, 70)
    for x, y, r in ((26, 58, 18), (72, 28, 18), (48, 44, 22)):
        blossom(x, y, r)


def whole_lemon():
    leaf(70, 34, 30, -35)
    lemon(50, 56, 32)
    dots("58 68 66 60 68 67", 1.2, GOLD.dark)


def peel():
    with turn(20):
        for y in (14, 40):
            path(f"M74 {y + 12}Q50 {y + 14} 26 {y + 26}v15Q50 {y + 28} 74 {y + 27}Z", CREAM)
        for y in (14, 40):
            path(f"M26 {y}Q40 {y + 16} 74 {y + 12}v15Q40 {y + 31} 26 {y + 15}Z", LEMON)
        path("M26 66Q40 82 70 80Q46 100 26 81Z", LEMON)
        dots("38 30 50 35 62 34 38 56 50 61 62 60 40 83", 1.1, GOLD.deep)
        leaf(27, 18, 24, 20)


def zest_bowl():
    with at(68, 34, 22):
        tube("M-6 -20V-30H6V-20", 4, RED)
        poly("-10 -20 10 -20 15 24 -15 24", SILVER)
        dots("-4 -11 4 -11 -5 -2 5 -2 -6 7 6 7", 1.8, IRON)
    cloud(44, 54, 30, 18, LEMON, puffs=11)
    line("M28 50q3 -6 8 -3M42 44q5 -3 8 2M54 52q4 -5 8 -1M38 55q4 -4 8 0", GOLD.deep, 1.8)
    sym("M50 58H88Q86 82 64 86V90H50", BLUE)
    line("M20 68Q50 74 80 68", WHITE, 3)


chain("ningmeng_shu", [planted_pip, lemon_sprout, seedling, sapling, blossoming, little_tree, patio_tree,
                       orchard_tree, grand_tree], first=60, last=92)
chain("ningmeng_yezi", [single_leaf, leaf_pair, sprig, leaf_basket], first=58, last=84)
chain("ningmeng_hua", [bud, open_blossom, blossom_spray], first=62)
item("Lemon_01", whole_lemon, fit=74)
chain("ningmeng_bo", [peel, zest_bowl], last=82)
item("ningmeng_zhongzi_01", pip, fit=58)
