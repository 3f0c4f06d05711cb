"""The botanical garden's two lost plants, the Moon Lotus and the Starlight Magnolia."""
from kit import *

PAD = Colour("#4fb877")
BLUSH = Colour("#ffe3ee")


def petal(length, colour, base, width=0.36):
    half = length * width
    sym(f"M0 0C{half * 1.4} {-length * 0.15} {half * 1.1} {-length * 0.75} 0 {-length}", colour,
        axis=0, to=base, line=base.line, shade=0.5)


def bloom(x, y, r, angles, colour, base, width=0.36):
    """A flower from the side: a pair of petals for each angle, outermost first."""
    for angle in angles:
        for rot in sorted({-angle, angle}):
            with at(x, y, rot):
                petal(r, colour, base, width)


def lotus(x, y, r, colour=PINK.light, base=ROSE):
    bloom(x, y, r, (0, 30), colour.dark, base)
    bloom(x, y, r * 0.95, (82, 54), colour, base)
    ellipse(x, y - r * 0.62, r * 0.22, r * 0.13, YELLOW)
    bloom(x, y, r * 0.74, (30,), colour, base)
    bloom(x, y, r * 0.62, (0,), colour, base, 0.45)


def pad(x, y, r):
    with at(x, y, scale=(r / 10, r / 22)):
        path("M0 1L7.5 6.6A10 10 0 1 0 3 9.5Z", PAD)
        line("M0 0L-7 3M0 0L-6 -5M0 0L2 -7M0 0L7 -2", PAD.deep, 0.6, 0.6)


def pool(rx=38):
    ellipse(50, 80, rx, rx * 0.32, WATER)
    shine(f"M{50 - rx * 0.75} 81q4 4 12 5", 2)


def lotus_seed():
    ellipse(50, 54, 22, 28, BROWN, rot=20)
    ellipse(59, 29, 6, 4, SOIL, rot=20)
    shine("M38 50Q40 40 47 36")


def waking_lotus():
    tube("M48 54C44 28 70 16 72 32Q72 40 63 36", 6, LIME)
    ellipse(46, 68, 26, 19, BROWN)
    poly("36 51 58 51 52 60 47 56 44 68", CREAM)


def lotus_shoot():
    pool(30)
    tube("M48 80Q44 62 50 46", 5, PAD)
    leaf(36, 54, 42, 50, LIME, 0.24)


def lotus_pad():
    ellipse(50, 60, 45, 24, WATER)
    pad(50, 56, 38)
    drop(36, 50, 5, GLASS)


def lotus_leaves():
    pool()
    tube("M44 80Q36 56 36 28M56 80Q66 66 70 50", 4, PAD)
    pad(36, 28, 28)
    pad(72, 50, 21)
    pad(32, 77, 16)


def lotus_bud():
    pad(50, 80, 32)
    tube("M50 78Q46 64 50 52", 5, PAD)
    bloom(50, 56, 44, (0,), PINK, ROSE)
    bloom(50, 56, 28, (20,), LIME, PAD, 0.3)


def blushing_lotus():
    pool()
    pad(42, 78, 26)
    tube("M50 78V60", 5, PAD)
    bloom(50, 64, 48, (13, 32), PINK.light, ROSE, 0.3)
    bloom(50, 64, 42, (0,), PINK.light, ROSE)


def open_lotus():
    pad(50, 72, 44)
    lotus(50, 72, 48)


def twin_lotus():
    pool(44)
    tube("M50 80Q62 66 66 42", 4, PAD)
    pad(72, 78, 21)
    pad(32, 79, 25)
    lotus(66, 42, 32, WHITE, PINK)
    lotus(33, 76, 33)


def lotus_bowl():
    rect(34, 85, 32, 8, NAVY)
    with inside(path("M8 60Q12 88 50 88Q88 88 92 60Z", WHITE)):
        line("M10 76q10 -6 16 2q8 -6 16 2q8 -6 16 0q8 -8 16 -2q6 -8 16 -2", BLUE, 4)
    ellipse(50, 60, 42, 10, WATER, line=NAVY)
    tube("M24 58L18 36M76 58L84 40", 3, PAD)
    pad(18, 36, 15)
    bloom(84, 42, 20, (0,), PINK, ROSE)
    lotus(50, 62, 40)


def lotus_fountain():
    cylinder(50, 76, 44, 9, STONE.light, top=WATER, ry=10)
    sym("M50 42H76Q72 56 56 58V74L62 78H50", MARBLE)
    tube("M26 45Q16 50 16 72M74 45Q84 50 84 72", 4.5, SKY)
    ellipse(50, 43, 26, 5, WATER)
    lotus(50, 43, 36)
    lotus(30, 82, 15, WHITE, PINK)
    lotus(70, 82, 15, WHITE, PINK)


def moon_lotus():
    glow(50, 46, 48, LILAC.light)
    path("M56 2A22 22 0 1 0 72 30A17 17 0 0 1 56 2Z", YELLOW)
    sym("M50 72H86Q80 86 58 87L68 95H50", GOLD)
    bloom(50, 74, 48, (96, 68, 42), SKY.light, BLUE, 0.28)
    lotus(50, 73, 44, WHITE, LILAC)
    gem(50, 84, 6, PURPLE)
    sparkles("12 28 88 22 80 6")


def magnolia(x, y, r, colour=BLUSH, base=ROSE):
    for _ in around(x, y, 3, 60):
        petal(r, colour, base, 0.42)
    for _ in around(x, y, 3):
        petal(r, colour.light, base.light, 0.44)
    circle(x, y, r * 0.2, GOLD, line=0.6)


def goblet(x, y, r, rot=0):
    with at(x, y, rot):
        bloom(0, 0, r, (0, 22), BLUSH, PURPLE.mix(ROSE), 0.3)


def magnolia_seed():
    with turn(22):
        sym("M50 12C66 24 76 44 74 60Q70 84 50 84", RED)
        shine("M37 50Q38 38 46 29", 4)
        sym("M50 76L62 62L67 68L77 54Q80 90 50 90", WOOD)


def magnolia_sprout():
    sprout(50, 74, 56, FOREST)
    path("M22 86Q50 58 78 86Z", SOIL)
    ellipse(64, 80, 8, 6, RED)


def magnolia_seedling():
    pot(LILAC)
    tube("M50 56V24", 4, BROWN)
    for y, rot in ((46, -70), (40, 66), (28, -36), (25, 24)):
        leaf(50, y, 26, rot, FOREST)


def magnolia_bud():
    tube("M30 90Q46 78 52 62", 7, BROWN)
    with at(52, 66, 14):
        petal(56, BLUSH, ROSE, 0.26)
        bloom(0, 0, 38, (13,), SAND, SAND.mix(FOREST, 0.4), 0.28)


def magnolia_goblet():
    tube("M40 94Q50 86 50 72", 7, BROWN)
    leaf(48, 84, 28, 76, FOREST)
    goblet(50, 76, 62)


def magnolia_bloom():
    for rot in (-125, 125, 35):
        leaf(50, 50, 50, rot, FOREST, 0.28)
    magnolia(50, 50, 42)


def magnolia_branch():
    tube("M8 90Q40 72 70 36M36 72L30 48M50 62L78 72", 6, BROWN)
    goblet(30, 50, 32, -14)
    magnolia(76, 72, 18)
    magnolia(68, 32, 25)


def magnolia_vase():
    tube("M50 58L24 34M50 58L52 22M50 58L78 38", 4, BROWN)
    with inside(sym("M50 52H60L57 60C78 68 70 86 62 94H50", TEAL)):
        line("M28 76H72", GOLD, 5)
    for place in ((22, 34, 18), (79, 37, 17), (52, 20, 20)):
        magnolia(*place)


def magnolia_sapling():
    tube("M60 84V48", 4, SAND)
    tube("M50 86V26M50 58L30 42M50 50L70 34", 5.5, BROWN)
    line("M46 68H63", RED, 3)
    cloud(50, 88, 26, 7, GREEN)
    for x, y, rot in ((38, 48, -110), (62, 40, 110), (50, 34, -50), (50, 32, 44)):
        leaf(x, y, 22, rot, FOREST)
    for x, y, rot in ((30, 43, -36), (70, 35, 36), (50, 26, 0)):
        goblet(x, y, 25, rot)


def magnolia_bonsai():
    tube("M46 78C70 60 30 56 50 32M52 60L76 52M44 48L24 48", 8, BROWN)
    for x, y, rx in ((22, 44, 18), (78, 49, 18), (52, 24, 27)):
        cloud(x, y, rx, rx * 0.58, FOREST)
    for place in ((20, 42, 12), (80, 47, 12), (40, 22, 13), (64, 21, 13)):
        magnolia(*place)
    poly("20 78 80 78 72 92 28 92", NAVY, r=3)
    rect(16, 74, 68, 7, NAVY)


def trunk(colour):
    sym("M50 40H56Q54 76 66 88H50", colour)
    tube("M50 68L30 50M50 66L70 48", 6, colour)


def magnolia_tree():
    cloud(50, 88, 32, 7, GREEN)
    trunk(BROWN)
    cloud(50, 34, 45, 29, ROSE.mix(PINK), puffs=10)
    for x, y in scatter(50, 34, 37, 21, 7):
        magnolia(x, y, 12)


def starlight_magnolia():
    glow(50, 40, 48)
    trunk(GOLD)
    cloud(50, 34, 46, 31, NAVY.mix(PURPLE), puffs=11)
    for place in ((20, 40, 13), (80, 40, 13), (32, 17, 12), (68, 17, 12), (50, 40, 19)):
        magnolia(*place, WHITE, YELLOW)
    poly("24 82 76 82 70 95 30 95", GOLD, r=3)
    gem(50, 89, 6, PURPLE)
    sparkles("6 12 92 10 86 72 14 72")


def seed_pod(x, y, r):
    """The lotus's seed head, like a watering can's rose."""
    with at(x, y, scale=r / 10):
        path("M-10 0Q-7 12 0 14Q7 12 10 0Z", PAD)
        ellipse(0, 0, 10, 6, LIME, shade=0)
        dots("-5.5 0 0 0 5.5 0 -2.6 -3 2.6 -3 -2.6 3 2.6 3", 1.3, SOIL)


def lotus_carton():
    seed_pod(50, 30, 19)
    for _ in mirrored():
        poly("20 46 6 34 26 34 36 46", SAND.light)
    rect(20, 45, 60, 43, SAND)
    lotus(50, 78, 22)


def lotus_crate():
    for place in ((50, 24, 16), (28, 38, 16), (72, 38, 16)):
        seed_pod(*place)
    crate()
    lotus(50, 83, 25)


def lotus_chest():
    chest(TEAL, SILVER)
    pad(50, 66, 24)
    lotus(50, 68, 30)


def lotus_casket():
    glow(50, 50, 48)
    for _ in mirrored():
        circle(24, 88, 6, GOLD)
    rect(14, 56, 72, 31, NAVY, r=8)
    sym("M50 34Q84 36 90 58H50", BLUE)
    tube("M11 58H89M18 85H82", 5, GOLD)
    lotus(50, 40, 32, WHITE, LILAC)
    gem(50, 70, 10, ROSE)
    sparkles()


def magnolia_tin():
    cylinder(50, 44, 32, 34, LILAC)
    cylinder(50, 36, 34, 8, SILVER)
    magnolia(50, 71, 15)


def magnolia_hamper():
    tube("M20 58C16 6 84 6 80 58", 5, STRAW)
    for x, y in ((42, 42), (58, 42), (30, 52), (50, 52), (70, 52)):
        put(magnolia_seed, x, y, 0.3, x * 7)
    basket()
    magnolia(50, 74, 17)


def magnolia_cabinet():
    for _ in mirrored():
        rect(19, 82, 9, 11, BROWN)
    rect(14, 34, 72, 52, BROWN)
    rect(10, 30, 80, 7, WOOD)
    for x in (19, 52):
        for y in (42, 63):
            rect(x, y, 29, 18, LILAC)
            circle(x + 14.5, y + 9, 3, GOLD)
    leaf(50, 27, 30, -80, FOREST)
    leaf(50, 27, 30, 80, FOREST)
    magnolia(50, 21, 19)


def magnolia_case():
    sym("M50 12Q80 12 80 44V80H50", GLASS, to=LILAC.light, shade=0)
    glow(50, 46, 28)
    tube("M50 80V56", 4, GOLD)
    magnolia(50, 46, 24, WHITE, GOLD)
    shine("M27 44Q27 26 38 21", 3)
    circle(50, 9, 5.5, GOLD)
    rect(13, 78, 74, 15, GOLD, r=6)
    gem(50, 86, 7, PURPLE)
    sparkles("10 24 90 20 92 60")


chain("zhiwu_lianhua", [lotus_seed, waking_lotus, lotus_shoot, lotus_pad, lotus_leaves, lotus_bud,
                        blushing_lotus, open_lotus, twin_lotus, lotus_bowl, lotus_fountain, moon_lotus],
      first=50, last=92)
chain("zhiwu_mulan", [magnolia_seed, magnolia_sprout, magnolia_seedling, magnolia_bud, magnolia_goblet,
                      magnolia_bloom, magnolia_branch, magnolia_vase, magnolia_sapling, magnolia_bonsai,
                      magnolia_tree, starlight_magnolia], first=50, last=92)
chain("zhiwu_zhongzi_hezi", [lotus_carton, lotus_crate, lotus_chest])
chain("zhiwu_xiyoude_zhongzi_hezi", [lotus_casket], last=92)
chain("mulan_zhongzi_hezi", [magnolia_tin, magnolia_hamper, magnolia_cabinet], first=62)
chain("mulan_xiyoude_zhongzi_hezi", [magnolia_case], last=92)
