"""Baskets, lemon bags, thread and the four delivery boxes."""
from _cleaning import broom, bubbles, spray
from _garden import cart_wheel, hand_fork, trowel, watering_can
from _workshop import hammer, saw, spanner
from kit import *


def willow_rods():
    with turn(48):
        for lean in (-14, 14, -5, 5):
            tube(f"M{50 + lean} {8 + abs(lean) * 0.4}Q{50 - lean * 0.3} 50 {50 + lean * 0.7} 92",
                 5.5, STRAW)
        leaf(38, 26, 18, -40, width=0.22)
        rect(40, 50, 20, 9, TEAL, r=4)


def woven_base():
    for _ in around(50, 66, 7, -66, 132):
        tube("M0 -8V-42", 4.5, WOOD)
    tube("M20 50Q50 34 80 50", 6, STRAW.dark)
    ellipse(50, 60, 30, 13, STRAW.deep, shade=0)
    for y, half in ((70, 24), (62, 28), (54, 31)):
        tube(f"M{50 - half} {y}Q50 {y + 20} {50 + half} {y}", 7, STRAW)
    line("M34 59L37 79M50 62V82M66 59L63 79", STRAW.deep, 1.6)


def little_basket():
    ellipse(50, 57, 34, 10, STRAW.deep, shade=0)
    basket()


def brick(x, y, rot):
    with at(x, y, rot):
        block(-14, -6, 26, 14, 8, BRICK)


def tile(x, y, rot):
    with at(x, y, rot):
        rect(-12, -12, 24, 24, SKY)
        flower(0, 0, 9, WHITE, petals=4)


def brick_basket():
    tube("M20 60C16 0 84 0 80 60", 6, STRAW)
    brick(60, 49, 24)
    brick(38, 52, -18)
    basket()


def masons_hamper():
    tile(70, 36, 18)
    brick(44, 33, -12)
    brick(30, 44, -4)
    brick(60, 46, 6)
    for _ in mirrored():
        ring(12, 62, 7, 3.5, BROWN)
    with inside(rect(14, 50, 72, 40, STRAW, r=6)):
        line("M10 63H90M10 72H90M10 81H90M42 50V90M58 50V90", STRAW.deep, 1.4, 0.7)
    tube("M14 52H86", 7, STRAW)
    for _ in mirrored():
        rect(23, 48, 8, 42, TEAL)
        rect(21, 64, 12, 9, BRASS)


def quarry_pack():
    for _ in mirrored():
        tube("M28 44C0 40 4 82 34 82", 5, TEAL)
    with at(42, 28, -10):
        block(-16, -16, 26, 32, 10, MARBLE)
    brick(66, 28, 50)
    with inside(sym("M50 38H80Q78 72 70 94H50", STRAW)):
        line("M18 50Q50 56 82 50M18 76Q50 82 82 76M18 85Q50 91 82 85M35 40L40 94M50 40V94"
             "M65 40L60 94", STRAW.deep, 1.4, 0.7)
        tube("M18 62Q50 68 82 62", 8, TEAL)
    tube("M20 38Q50 45 80 38", 7, BROWN)
    rect(43, 59, 14, 12, BRASS)


def builders_cart():
    tube("M80 66L97 46", 5, BROWN)
    tube("M72 76V92", 5, BROWN)
    with at(46, 30):
        block(-14, -18, 24, 36, 10, MARBLE)
    tile(72, 34, 20)
    brick(22, 38, -28)
    brick(46, 42, 4)
    with at(46, 46, scale=(1.2, 1.05), origin=(50, 58)):
        basket(GOLD)
    tube("M12 64Q46 71 80 64", 5, TEAL)
    cart_wheel(34, 78, 15, RED)
    star(64, 66, 9, WHITE)
    sparkles("12 16 90 14")


def lemon(x, y, r, rot=-25):
    with at(x, y, rot, r / 10):
        sym("M0 -7.6C5 -7.6 8 -4 9 -2Q12 0 9 2C8 4 5 7.6 0 7.6", YELLOW, axis=0)
        shine("M-5 -3Q-3 -5 0 -5", 1.2)


def leafy_lemon(x, y, r):
    leaf(x + r * 0.4, y - r * 0.5, r * 1.1, -30)
    lemon(x, y, r)


def paper_bag():
    leafy_lemon(50, 32, 19)
    path("M28 36l6 4 5 -4 6 4 5 -4 6 4 5 -4 6 4 5 -4L76 88H24Z", SAND.dark)
    line("M64 44L66 78L74 86M66 78L58 86", SAND.line, 1.3, 0.6)


def string_bag():
    tube("M30 46C30 0 70 0 70 46", 4, FOREST)
    for x, y in ((50, 48), (37, 66), (63, 68), (49, 78)):
        lemon(x, y, 16, x * 7)
    with inside(path("M28 42Q50 50 72 42C92 70 76 92 50 92C24 92 8 70 28 42Z")):
        for x in range(-40, 90, 16):
            line(f"M{x} 40l56 56M{x + 60} 40l-56 56", FOREST, 1.8)
    tube("M28 42Q50 50 72 42C92 70 76 92 50 92C24 92 8 70 28 42Z", 2.2, FOREST)


def lemon_tote():
    tube("M34 40C32 0 68 0 66 40", 5, FOREST)
    with inside(poly("16 36 84 36 79 90 21 90", CREAM, r=5)):
        rect(10, 80, 80, 14, FOREST, flat=True)
    rect(14, 34, 72, 7, FOREST)
    leafy_lemon(50, 63, 17)


def lemon_satchel():
    tube("M16 46C14 -4 86 -4 84 46", 5, BROWN)
    rect(11, 38, 78, 52, GOLD, r=10)
    path("M10 46Q10 36 20 36H80Q90 36 90 46V58Q88 70 50 72Q12 70 10 58Z", YELLOW)
    for _ in mirrored():
        rect(22, 36, 8, 44, BROWN)
        rect(20, 64, 12, 9, SILVER)
    leaf(50, 56, 17, -50)
    leaf(50, 56, 17, 50)
    flower(50, 60, 9, WHITE)


def pickers_backpack():
    for x, y in ((35, 22), (66, 22), (50, 17)):
        leafy_lemon(x, y, 13)
    for _ in mirrored():
        rect(8, 54, 18, 30, FOREST, r=7)
    rect(19, 26, 62, 66, GREEN, r=15)
    path("M18 32Q18 26 26 26H74Q82 26 82 32Q82 52 50 52Q18 52 18 32Z", YELLOW)
    rect(45, 42, 10, 15, BROWN)
    rect(30, 62, 40, 24, CREAM, r=7)
    lemon(50, 74, 11)


def slice_handbag():
    for step in range(11):
        circle(*polar(50, 42, 30, -90 + step * 18), 4.2, WHITE)
    path("M6 44H94A44 44 0 0 1 6 44Z", GOLD)
    path("M12 44H88A38 38 0 0 1 12 44Z", CREAM, flat=True)
    for _ in around(50, 47, 5, 108, 144):
        poly("0 -3 -9.6 -33 9.6 -33", YELLOW, r=4, line=GOLD.dark)
    rect(4, 40, 92, 7, GOLD, r=3.5)
    for rot in (-62, 62):
        leaf(50, 41, 17, rot)
    gem(50, 43, 7, GREEN)


def lemon_trunk():
    rect(13, 10, 74, 46, YELLOW, r=8)
    rect(19, 16, 62, 40, FOREST, r=5, shade=0, line=0.7)
    for x, y in ((38, 34), (62, 33), (24, 48), (76, 48), (50, 46)):
        leafy_lemon(x, y, 14)
    rect(8, 56, 84, 34, YELLOW, r=5)
    for _ in mirrored():
        rect(19, 56, 9, 34, FOREST, r=1)
        rect(17, 68, 13, 9, GOLD)
    rect(6, 53, 88, 7, GOLD, r=3)
    flower(50, 73, 12, WHITE)
    sparkles("8 14 93 26")


def spool():
    with turn(-14):
        cylinder(50, 76, 27, 6, WOOD)
        with inside(cylinder(50, 24, 20, 50, ROSE)):
            for y in range(32, 76, 8):
                line(f"M28 {y}Q50 {y + 12} 72 {y - 2}", ROSE.deep, 1.3, 0.7)
        cylinder(50, 18, 27, 6, WOOD)
        ellipse(50, 18, 7, 2.6, WOOD.line, flat=True)
    tube("M72 56Q92 60 84 74T94 88", 2, ROSE)


def delivery(colour, contents, emblem):
    cardboard = SAND.mix(WOOD, 0.45)
    rect(18, 42, 64, 14, cardboard.deep, shade=0)
    contents()
    with inside(rect(16, 52, 68, 38, cardboard)):
        rect(10, 65, 80, 14, colour, flat=True)
    for _ in mirrored():
        poly("17 52 18 42 5 36 2 48", cardboard.light)
    circle(50, 71, 13, CREAM, line=colour.line)
    emblem()


def garden_supplies():
    put(trowel, 30, 38, 0.62, -16)
    put(hand_fork, 73, 38, 0.6, 16)
    put(watering_can, 50, 42, 0.42)


def repair_supplies():
    put(saw, 70, 38, 0.6, -70)
    put(hammer, 36, 38, 0.66, -12)


def cleaning_supplies():
    put(broom, 68, 40, 0.62, 194)
    put(spray, 36, 38, 0.58, -8)


def seed_supplies():
    for x, rot, colour, bloom in ((31, -16, ORANGE, RED), (69, 16, SKY, LILAC), (50, 0, GREEN, PINK)):
        with at(x, 36 + abs(rot) / 4, rot, 0.54, origin=(50, 50)):
            packet(colour)
            flower(50, 55, 17, bloom)


chain("jieshi_lanzi", [willow_rods, woven_base, little_basket, brick_basket, masons_hamper,
                       quarry_pack, builders_cart], first=60, last=92)
chain("ningmeng_bao", [paper_bag, string_bag, lemon_tote, lemon_satchel, pickers_backpack,
                       slice_handbag, lemon_trunk], first=66, last=90)
chain("xian", [spool], last=76)
chain("yuanyi_he", [(delivery, GREEN, garden_supplies, lambda: leaf(44, 78, 19, 40))])
chain("gongju_he", [(delivery, RED, repair_supplies, lambda: put(spanner, 50, 71, 0.23, 45))])
chain("dasao_he", [(delivery, BLUE, cleaning_supplies, lambda: bubbles([(47, 73), (55, 66)], 6))])
chain("zhongzi_he", [(delivery, ROSE, seed_supplies, lambda: sprout(50, 80, 18))])
