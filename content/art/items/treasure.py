"""Coins, stars, diamonds and energy, and the chests and savings that hold them."""
from kit import *
from kit.treasure import *


def pocket_change():
    coin(64, 42, 22, rot=20)
    coin(38, 58, 24)


def stack():
    coin_stack(42, 78, 26, 5)
    coin(72, 72, 18)


def towers():
    coin_stack(52, 70, 18, 9)
    coin_stack(24, 80, 18, 6)
    coin_stack(76, 80, 18, 4)
    coin(50, 78, 15)


def purse():
    heap(coin, 50, 38, 11, (2, 4))
    sym("M50 44H76C92 58 94 90 64 90H50", RED)
    line("M30 54Q22 66 25 78M70 54Q78 66 75 78", RED.deep, 1.6, 0.7)
    tube("M20 52Q20 44 28 44H72Q80 44 80 52", 6, GOLD)
    coin(50, 69, 14)
    sparkles("14 26")


def pot_of_gold():
    cauldron(lambda: heap(coin, 50, 42, 10.5, (1, 3, 4)))
    coin(52, 70, 12)
    sparkles("14 22 86 20 72 10")


def twin_stars():
    xp_star(68, 36, 24, rot=16)
    xp_star(40, 58, 31, rot=-10)


def shooting_star():
    for data, colour in (("M46 26Q18 42 8 74Q30 56 56 48Z", SKY),
                         ("M74 54Q56 80 28 92Q46 72 52 44Z", PINK),
                         ("M52 34Q24 56 10 90Q44 72 68 50Z", YELLOW)):
        path(data, colour)
    xp_star(63, 37, 31, rot=14)


def star_medal():
    for _ in mirrored():
        poly("34 56 20 92 33 88 40 98 54 62", EXPERIENCE.dark)
    cloud(50, 42, 36, 36, GOLD, puffs=14)
    circle(50, 42, 26, CREAM, shade=0)
    xp_star(50, 43, 24)


def star_trophy():
    for _ in mirrored():
        for index in range(5):
            leaf(*polar(50, 42, 33, -160 + index * 24), 19, -100 + index * 24, GOLD)
    sym("M50 54H56Q53 72 64 80H50", GOLD)
    rect(28, 79, 44, 14, NAVY, r=3)
    rect(40, 83, 20, 6, GOLD, r=1.5, line=0.6)
    xp_star(50, 36, 31)
    sparkles("20 10 84 12 88 78")


def diamond_chip():
    with turn(18), inside(poly("50 16 72 44 50 84 28 44", DIAMOND, r=2, shade=0)):
        poly("50 16 50 50 28 44", DIAMOND.light.light, r=0, flat=True)
        poly("50 16 72 44 50 50", DIAMOND.light, r=0, flat=True)
        poly("50 50 72 44 50 84", DIAMOND.dark, r=0, flat=True)


def diamond_trio():
    diamond(50, 36, 29)
    diamond(27, 66, 22, -16)
    diamond(73, 66, 22, 16)


def royal_diamond():
    path("M10 66Q50 54 90 66Q84 75 92 86Q50 98 8 86Q16 75 10 66Z", NAVY)
    tube("M11 78Q50 90 89 78", 3, GOLD)
    for _ in mirrored():
        drop(9, 88, 4, GOLD)
    diamond(50, 40, 36)
    sparkles("12 14 90 54 86 12", 7)


def double_spark():
    bolt(34, 48, 30, ENERGY.mix(BLUE, 0.6))
    bolt(62, 54, 36)


def bottled_zing():
    rect(42, 6, 16, 14, WOOD)
    with union(GLASS):
        rect(40, 18, 20, 24)
        circle(50, 62, 31)
    circle(50, 62, 26, ENERGY, line=0)
    rect(36, 16, 28, 7, GLASS, r=3.5)
    bolt(50, 62, 20, YELLOW)
    shine("M28 58Q29 47 38 42")


def big_battery():
    with turn(12):
        rect(39, 5, 22, 12, SILVER)
        rect(22, 16, 56, 74, ENERGY, r=7)
        rect(20, 14, 60, 13, GOLD, r=5)
        rect(20, 81, 60, 13, GOLD, r=5)
        bolt(50, 53, 22, YELLOW)
        shine("M29 34V60")


def storm_globe():
    with inside(circle(50, 44, 38, ENERGY, to=NAVY)):
        cloud(50, 24, 27, 12, WHITE)
        bolt(27, 50, 11, WHITE, 20)
        bolt(73, 50, 11, WHITE, -10)
    bolt(50, 51, 25, YELLOW)
    shine("M18 40Q19 29 26 22")
    poly("28 76 72 76 80 93 20 93", GOLD, r=4)
    dots("36 85 50 85 64 85", 2.8, BLUE)
    sparkles("9 14 91 72 90 12")


def studs(colour, y=54):
    for x in (15, 26, 74, 85):
        circle(x, y, 2.2, colour, line=0.6)


def corners(colour):
    for _ in mirrored():
        path("M10 74Q25 76 28 93H14Q10 93 10 89Z", colour)


def strongchest():
    chest(BROWN, SILVER, GREEN)
    rect(44, 20, 12, 27, SILVER, r=2)
    corners(SILVER)
    studs(GOLD)


def captains_chest():
    chest(BLUE.dark, GOLD, SKY)
    corners(GOLD)
    studs(WHITE)
    for _ in around(50, 36, 5, -64, 128):
        ellipse(0, -12, 5, 12, WHITE)
    circle(50, 35, 5.5, PINK.light)
    sparkles("10 18 90 20")


def golden_chest():
    poly("34 26 29 6 41 14 50 2 59 14 71 6 66 26", GOLD)
    chest(GOLD, RED, DIAMOND)
    corners(YELLOW)
    studs(WHITE)
    gem(50, 34, 9, SKY)
    sparkles("10 18 90 16 92 42")


def energy_chest():
    chest(WHITE, ENERGY)
    circle(50, 54, 20, NAVY)
    bolt(50, 53, 21, YELLOW)
    bolt(14, 18, 10, YELLOW, -30)
    bolt(86, 17, 10, YELLOW, 20)


def money_tin():
    with inside(cylinder(50, 40, 28, 42, TEAL, SILVER)):
        line("M20 48Q50 64 80 48M20 77Q50 94 80 77", CREAM, 2.6)
    line("M39 41H61", CHARCOAL, 4)
    coin(50, 25, 13)
    heart(50, 70, 8, GOLD)


def piggy_bank():
    coin(54, 22, 13)
    tube("M84 54c10 0 10 -12 4 -10s0 10 8 4", 2.6, PINK)
    for x in (30, 62):
        rect(x, 72, 14, 18, PINK.dark, r=5)
    ellipse(52, 58, 35, 27, PINK)
    path("M27 42Q22 30 26 25Q38 26 43 38Z", PINK.dark)
    ellipse(17, 60, 9, 11, PINK.mix(ROSE, 0.4))
    dots("14 60 20 60", 1.7, ROSE.line)
    dot(33, 52, 3, INK)
    dot(38, 64, 5, ROSE, 0.5)
    line("M48 37H64", ROSE.line, 3.4)
    flower(66, 60, 9, WHITE)


def family_safe():
    for x in (14, 58):
        rect(x, 82, 13, 10, GOLD)
    block(8, 26, 68, 60, 18, FOREST)
    rect(15, 33, 54, 46, FOREST.dark, r=5, line=GOLD)
    for y in (39, 63):
        rect(11, y, 7, 10, GOLD, r=2)
    for _ in around(44, 56, 3, 30):
        tube("M0 -17V17", 3.5, GOLD)
    ring(44, 56, 11, 4, GOLD)
    circle(44, 56, 5, WHITE)
    coin_stack(56, 19, 11, 3)
    coin(82, 82, 11)
    sparkles("16 10")


chain("Gold", [(coin, 50, 50, 30), pocket_change, stack, towers, purse, pot_of_gold], first=52)
chain("XP", [(xp_star, 50, 50, 30), twin_stars, shooting_star, star_medal, star_trophy], first=54)
chain("Jewel", [diamond_chip, (diamond, 50, 50, 30), diamond_trio, royal_diamond], first=50)
chain("huoli", [(bolt, 50, 50, 30), double_spark, bottled_zing, big_battery, storm_globe], first=56)
chain("zongsede_xiongbu", [chest, strongchest], first=76)
chain("lansede_xiongbu", [(chest, BLUE, SILVER), captains_chest], first=76)
chain("jinzi_xiongbu", [golden_chest], last=92)
chain("huoli_hezi", [energy_chest])
chain("Bank", [money_tin, piggy_bank, family_safe], first=72)
