"""Flowers, flower pots, and the seed bags that they come from."""
from kit import *


def seed(x, y, r, rot=0, colour=BROWN):
    with at(x, y, rot, r / 10):
        drop(0, 0, 10, colour)
        line("M-3 -7Q-6 1 -3 6M2 -8Q5 0 3 6", SAND, 1.7)


def peony(x, y, r, colour=PINK):
    cloud(x, y, r, r * 0.94, colour.mix(ROSE, 0.35), puffs=8)
    cloud(x, y - r * 0.05, r * 0.74, r * 0.68, colour, puffs=7, line=0.7)
    cloud(x, y - r * 0.08, r * 0.46, r * 0.42, colour.light, puffs=5, line=0.6)
    circle(x, y - r * 0.08, r * 0.17, GOLD, line=0.6)


def bud(x, y, r, colour=PINK):
    circle(x, y, r, colour)
    with at(x, y, scale=r / 10):
        line("M-5 -6Q3 -4 4 6M5 -7Q1 -6 0 -4", colour.deep, 0.9)
    for rot in (-52, 52):
        leaf(x, y + r * 1.1, r * 1.35, rot)


def stem():
    tube("M50 40Q46 66 52 92", 5, GREEN)
    leaf(50, 80, 30, -58)
    leaf(49, 72, 30, 58)


def young_sprout():
    path("M22 88Q28 70 50 70Q72 70 78 88Q50 94 22 88Z", SOIL)
    dots("38 82 58 85 65 80", 1.6, WOOD)
    sprout(50, 76, 52)


def peony_bud():
    with turn(12):
        stem()
        bud(50, 30, 16)


def peony_bloom():
    with turn(12):
        stem()
        peony(50, 32, 28)


def posy():
    tube("M34 44L58 92M66 44L42 92M50 30V94", 4, GREEN)
    for rot in (-72, -28, 28, 72):
        leaf(50 + rot * 0.2, 50, 38, rot)
    peony(50, 26, 18, CREAM)
    peony(32, 44, 18)
    peony(68, 44, 18, CORAL)
    bow(50, 73, 16, SKY)


def grand_bouquet():
    poly("50 74 36 96 64 96", LILAC, r=3)
    poly("50 84 4 40 24 18 76 18 96 40", LILAC.dark, r=4)
    for rot in (-70, -42, -14, 14, 42, 70):
        leaf(*polar(50, 44, 20, rot), 26, rot, FOREST)
    peony(36, 22, 14, CORAL)
    peony(64, 22, 14, YELLOW)
    peony(22, 42, 14)
    peony(78, 42, 14)
    peony(50, 40, 18, ROSE)
    for x, y in ((50, 14), (33, 53), (67, 53)):
        flower(x, y, 7.5, WHITE)
    for _ in mirrored():
        path("M12 52Q36 56 56 66L52 82H46Z", LILAC)
    bow(50, 78, 17, GOLD)
    sparkles("10 14 88 76 92 14")


def pot_shards():
    path("M26 42Q44 46 62 40L58 54L64 62L52 70L50 82L34 80Z", CLAY)
    path("M22 32Q44 38 66 30L62 44Q44 50 24 45Z", CLAY)
    poly("60 84 70 64 86 80", CLAY.dark)
    poly("14 84 20 72 30 86", CLAY)


def cracked_pot():
    pot(CLAY.mix(STONE, 0.25), CLAY.line)
    line("M56 60L51 68L58 74L52 81L55 88M58 74L64 76", CLAY.line, 1.8)
    poly("70 90 76 79 84 90", CLAY)


def clay_pot():
    pot()
    path("M33 55Q50 40 67 55Q50 62 33 55Z", SOIL)
    line("M37 78l4.3 4 4.3 -4 4.4 4 4.3 -4 4.4 4 4.3 -4", CREAM, 2)


def seedling():
    pot()
    sprout(50, 56, 34)


def budding_plant():
    pot()
    tube("M50 56V26", 3.5, GREEN)
    for y, length, rot in ((55, 28, -62), (55, 28, 62), (44, 21, -48), (44, 21, 48)):
        leaf(50, y, length, rot)
    bud(50, 19, 8, YELLOW)


def potted_daisy():
    pot(TEAL)
    tube("M50 56V30", 3.5, GREEN)
    for rot in (-62, 62):
        leaf(50, 55, 27, rot)
    flower(50, 24, 21, WHITE, petals=9)
    dots("41 78 50 81 59 78", 2.2, CREAM)


def tulip_pot():
    tube("M44 60L28 32M50 60V22M56 60L72 32", 3.5, GREEN)
    for rot in (-58, -18, 18, 58):
        leaf(50 + rot * 0.14, 60, 32, rot, width=0.2)
    tulip(26, 28, 12, YELLOW, -22)
    tulip(74, 28, 12, PINK, 22)
    tulip(50, 17, 13)
    with inside(sym("M50 58H70C82 70 74 86 64 92H50", BLUE)):
        line("M22 74q7 -7 14 0t14 0t14 0t14 0", WHITE, 3)
    rect(27, 55, 46, 7, WHITE, r=3.5)


def window_box():
    cloud(50, 46, 44, 22, FOREST, puffs=12)
    for x, y, colour in ((32, 30, YELLOW), (66, 29, WHITE), (16, 46, PINK), (84, 46, LILAC)):
        flower(x, y, 12, colour, centre=ORANGE)
    flower(49, 44, 14, RED)
    poly("8 60 92 60 87 86 13 86", WHITE, r=3)
    rect(5, 57, 90, 7, SKY, r=3)
    heart(50, 74, 6.5, CORAL)
    for _ in mirrored():
        for y, rot in ((56, 205), (63, 150), (69, 195)):
            leaf(21, y, 13, rot, width=0.45)


def rose_urn():
    cloud(50, 32, 36, 24, FOREST, puffs=10)
    for _ in mirrored():
        leaf(26, 44, 20, -110)
        tube("M30 58C14 54 18 74 36 70", 3.5, GOLD)
    rect(34, 87, 32, 8, MARBLE)
    sym("M50 52H73C73 70 62 76 55 78Q54 84 61 88H50", MARBLE)
    line("M39 60Q40 68 44 72M50 60V73M61 60Q60 68 56 72", STONE, 1.6)
    rect(23, 49, 54, 7, GOLD, r=3.5)
    for x, y, colour in ((38, 18, PINK), (62, 18, RED), (26, 36, RED), (74, 36, PINK), (50, 35, RED)):
        rose(x, y, 12, colour)


def blossom_tree():
    tube("M50 74C42 60 56 54 48 36M50 56L68 40M47 50L30 40", 7, BROWN)
    for x, y, rx in ((24, 36, 20), (76, 36, 20), (50, 22, 28)):
        cloud(x, y, rx, rx * 0.74, PINK)
    for x, y in ((18, 36), (38, 18), (58, 14), (54, 30), (78, 33), (31, 42)):
        flower(x, y, 5.5, WHITE, centre=ROSE)
    poly("28 72 72 72 67 95 33 95", NAVY, r=3)
    rect(24, 69, 52, 7, GOLD, r=3)
    flower(50, 85, 6.5, GOLD, centre=WHITE)
    sparkles("12 64 88 66 90 10")


def seed_twist():
    with turn(16):
        poly("28 36 52 16 74 38 50 60", SAND.dark, r=3)
        for x, y, rot in ((40, 38, -25), (61, 39, 30), (50, 35, 0)):
            seed(x, y, 6.5, rot)
        path("M26 36Q46 52 76 38L52 92H48Z", CREAM)
        line("M68 43L42 68", SAND.dark, 1.5)


def seed_packet():
    with turn(-8):
        packet()
        leaf(50, 73, 14, -60)
        leaf(50, 73, 14, 60)
        peony(50, 52, 14)
    seed(80, 86, 6, 40)


def seed_pouch():
    sack(TEAL, GOLD)
    circle(50, 64, 17, CREAM)
    peony(50, 64, 12)
    seed(84, 86, 6, 40)
    seed(16, 87, 5, -50)


def seed_sack():
    sym("M50 38H80C86 56 90 76 84 86Q80 92 50 92", SAND)
    path("M22 40Q50 4 78 40Z", BROWN.dark)
    for index, (x, y) in enumerate(scatter(50, 32, 21, 9, 9)):
        seed(x, y, 4.6, index * 67, WOOD)
    sprout(54, 22, 20)
    tube("M20 42Q50 50 80 42", 10, SAND.light)
    for rot in (-75, 75):
        leaf(50, 76, 26, rot)
    peony(50, 70, 14)
    sparkles("12 22 88 20")


def torn_packet():
    with turn(-14):
        poly("26 32 36 24 44 30 56 20 64 28 74 22 74 50 26 50", STONE.deep, r=0.5)
        poly("26 32 35 40 43 33 53 43 62 34 74 38 74 88 26 88", STONE.mix(LIME, 0.4))
        rect(34, 50, 32, 28, CREAM, r=9, shade=0)
        sprout(50, 74, 19, STONE)


def empty_pouch():
    path("M32 44C26 58 14 70 12 84Q28 92 48 86Q70 92 88 84C84 70 74 58 68 44Z", TEAL.mix(STONE))
    line("M40 56Q34 70 36 80M52 58Q56 68 52 78", TEAL.deep, 1.6, 0.7)
    rect(62, 68, 14, 12, SAND)
    cloud(50, 38, 26, 13, TEAL.mix(STONE).light, puffs=9)
    ellipse(50, 38, 17, 6.5, TEAL.line, flat=True)
    tube("M31 51Q50 58 69 51Q82 48 86 60", 3.5, STRAW)


def folded_sacks():
    for x, y, colour in ((12, 68, SAND.dark), (16, 52, STRAW), (13, 36, SAND)):
        rect(x, y, 72, 17, colour, r=8)
        line(f"M{x + 14} {y + 9}H{x + 71}", colour.deep, 1.4)
    tube("M50 35V85", 3.5, TEAL)
    bow(50, 33, 15, TEAL)


def sacking_roll():
    with inside(poly("30 50 86 50 92 88 36 88", SAND)):
        line("M46 50L52 90M74 50L80 90", TEAL, 3.5)
    with inside(rect(12, 26, 76, 36, SAND, r=13)):
        line("M42 24Q52 44 44 64M70 24Q80 44 72 64", TEAL, 3.5)
    ellipse(22, 44, 12, 18, SAND.light)
    line("M22 44q4 -2 2 -7c-8 -4 -11 14 -2 17c9 0 11 -20 2 -24", SAND.deep, 1.6)


chain("hua", [(seed, 50, 50, 20, 28), young_sprout, peony_bud, peony_bloom, posy, grand_bouquet],
      first=48, last=92)
chain("huapen", [pot_shards, cracked_pot, clay_pot, seedling, budding_plant, potted_daisy,
                 tulip_pot, window_box, rose_urn, blossom_tree], first=56, last=90)
chain("zhongzi_xiaodai", [seed_twist, seed_packet, seed_pouch, seed_sack])
chain("kongde_zhongzi_xiaodai", [torn_packet, empty_pouch, folded_sacks], first=64, last=76)
item("Emptyzhongzi_xiaodai_04", sacking_roll, fit=80)
