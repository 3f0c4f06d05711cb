"""The farm's seed sacks, and each crop as it is brought in."""
from kit import *


def potato():
    blob("4 44 28 22 52 32 84 18 100 56 70 80 44 72 12 82", STRAW.mix(BROWN, 0.3))
    line("M26 46q4 4 8 0M62 42q4 4 8 0M46 60q4 4 8 0M74 58q3 3 6 0", SOIL, 3)


def mushroom(cap=RED):
    sym("M50 48H60Q68 88 58 90H50", CREAM)
    sym("M50 12C76 12 92 36 90 52Q76 60 50 60", cap)
    for x, y, r in ((30, 40, 7), (52, 27, 7), (70, 44, 6)):
        dot(x, y, r, CREAM)


def sweet_potato():
    path("M4 78Q14 66 22 50C38 22 70 24 96 20Q86 34 82 48C68 80 30 74 4 78Z", WINE.mix(PURPLE, 0.35))
    line("M34 46l7 8M52 54l6 7M58 36l7 7", PINK, 2.2)


def wheat_ear():
    tube("M50 94V30", 3.5, STRAW)
    ellipse(50, 16, 6, 11, GOLD)
    for y in (28, 42, 56):
        for _ in mirrored():
            ellipse(58, y, 6, 11, GOLD, rot=35)


def wheat():
    for x, rot in ((36, -18), (64, 18)):
        put(wheat_ear, x, 50, rot=rot)


def corn():
    with inside(ellipse(50, 44, 17, 38, YELLOW)):
        line("M44 6V80M56 6V80" + "".join(f"M30 {y}q20 5 40 0" for y in range(16, 70, 9)), GOLD.deep, 1.3)
    leaf(52, 92, 56, -24, GREEN, 0.2)
    leaf(48, 92, 52, 27, LIME, 0.2)


def cane(colour=LIME):
    leaf(50, 20, 28, 35, GREEN, 0.2)
    for y in (66, 42, 18):
        rect(42, y, 16, 25, colour, r=4)
        rect(40.5, y - 1, 19, 4, CREAM)


def canes():
    put(cane, 38, 52, rot=-10, colour=PURPLE.mix(WINE))
    put(cane, 62, 50, rot=12)


def pumpkin(colour=ORANGE):
    tube("M50 32Q48 18 58 14", 7, FOREST)
    for _ in mirrored():
        ellipse(70, 58, 22, 28, colour)
    ellipse(50, 58, 21, 31, colour)


def chilli(colour=RED):
    tube("M66 26Q68 12 80 10", 5, GREEN)
    path("M54 26C50 56 36 72 12 80C44 98 82 66 80 30Z", colour)
    cloud(67, 27, 15, 7, GREEN, puffs=6)
    shine("M59 42Q56 56 48 65")


def seed_sack(crop, colour):
    sack(colour, BROWN)
    circle(50, 63, 23, CREAM, shade=0)
    put(crop, 50, 63, 0.46)


def question_mark(x, y, colour=CREAM):
    tube(f"M{x - 8} {y - 8}c0 -12 18 -11 17 0c-1 7 -9 6 -9 13", 5, colour)
    circle(x, y + 14, 3.2, colour)


def mystery_pouch():
    cloud(50, 32, 20, 9, STONE, puffs=7)
    ellipse(50, 64, 31, 26, STONE)
    bow(50, 39, 14, GREEN)
    question_mark(50, 69)


def mystery_sack():
    sprout(50, 26, 28, LIME)
    sack(BLUE, SILVER)
    question_mark(50, 63)


def grand_mystery_sack():
    for crop, x, rot in ((corn, 28, -28), (wheat_ear, 74, 26), (chilli, 50, -20)):
        put(crop, x, 24, 0.5, rot)
    sym("M50 36H78Q98 70 84 88Q76 94 50 94", PURPLE)
    tube("M20 38Q50 46 80 38", 9, GOLD)
    question_mark(50, 69, GOLD)
    sparkles("6 48 94 44")


def wheat_sheaf():
    poly("42 58 58 58 70 94 30 94", STRAW, r=3)
    line("M45 68L39 91M50 68V91M55 68L61 91", STRAW.deep)
    for rot in (-44, 44, -22, 22, 0):
        with at(50, 68, rot, 0.7, origin=(50, 94)):
            wheat_ear()
    bow(50, 64, 18)


def heap(crop, places, scale):
    for x, y, rot in places:
        put(crop, x, y, scale, rot)


def potato_harvest():
    heap(potato, ((52, 22, -30), (30, 38, 40), (70, 38, -50)), 0.42)
    crate(TEAL)
    heap(potato, ((76, 84, -12), (50, 88, 14)), 0.34)


def corn_harvest():
    heap(corn, ((28, 42, -26), (72, 42, 26), (50, 36, 0)), 0.72)
    basket(WOOD)


def chilli_harvest():
    heap(chilli, ((28, 42, -40), (72, 42, 10), (50, 34, -20)), 0.6)
    basket()
    put(chilli, 72, 80, 0.45, 30, colour=ORANGE)


def pumpkin_harvest():
    cloud(50, 82, 48, 11, STRAW, puffs=14)
    put(pumpkin, 46, 48, 0.9)
    leaf(48, 26, 26, -70)
    put(pumpkin, 79, 75, 0.42, 10, colour=GOLD)


def sweet_potato_harvest():
    leaf(50, 40, 32, 8)
    heap(sweet_potato, ((32, 42, 80), (68, 40, -14), (48, 48, 14)), 0.58)
    crate(SAND)


def cane_harvest():
    for x, rot, colour in ((28, -8, LIME), (72, 8, LIME), (42, -3, WINE), (58, 3, GREEN)):
        put(cane, x, 50, rot=rot, colour=colour)
    tube("M20 58Q50 64 80 58", 6, STRAW)
    bow(50, 61, 15, STRAW)


def mushroom_harvest():
    tube("M18 58C14 -4 86 -4 82 58", 5, BROWN)
    put(mushroom, 52, 40, 0.54)
    put(mushroom, 28, 49, 0.4, -20, cap=WOOD)
    put(mushroom, 74, 50, 0.38, 20, cap=ORANGE)
    basket(SAND)


CROPS = {
    "tudou": (potato, SAND, potato_harvest),
    "mogu": (mushroom, TEAL, mushroom_harvest),
    "hongshu": (sweet_potato, PINK, sweet_potato_harvest),
    "xiaomai": (wheat, SKY, wheat_sheaf),
    "yumi": (corn, GOLD, corn_harvest),
    "ganzhe": (canes, GREEN, cane_harvest),
    "nangua": (pumpkin, ORANGE, pumpkin_harvest),
    "lajiao": (chilli, RED, chilli_harvest),
}

for name, (crop, colour, _) in CROPS.items():
    chain(f"zuowu_{name}_daizi", [(seed_sack, crop, colour)])
chain("zuowu_shenmidai", [mystery_pouch, mystery_sack, grand_mystery_sack])
for name, (_, _, harvest) in CROPS.items():
    chain(f"chengshu_{name}", [harvest])
