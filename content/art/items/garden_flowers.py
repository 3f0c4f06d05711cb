"""The flower garden's plants, from seed to the clump that is planted in town, and their pouches."""
from kit import *
from _garden_blooms import *


def bulb(colour):
    tube("M44 80L38 90M50 82V92M56 80L62 90", 2.4, CREAM)
    sym("M50 20C54 38 78 42 76 62Q74 82 50 82", colour)
    line("M48 36Q30 58 42 79M52 36Q70 58 58 79", colour.deep, 1.5, 0.7)


def lily_bulb():
    tube("M50 30V14", 5, LIME)
    bulb(CREAM)
    for _ in mirrored():
        path("M50 82Q18 82 22 46Q46 56 50 82Z", CREAM)


def lily_shoot():
    stem(50, 30)
    for y, length, angle in ((70, 30, 66), (54, 27, 52), (38, 24, 26)):
        leaves(y, length, (-angle, angle), width=0.2)
    mound(22)


def lily_bud():
    stem(50, 46)
    leaves(74, 30, (-56, 56), width=0.2)
    with at(50, 50, 16):
        sym("M0 0C6 -14 18 -36 0 -50", WHITE, axis=0, to=LIME.light)
        line("M0 -8Q3 -28 0 -46", PINK, 2.4)
    mound(22)


def specimen(head, scale=0.66, width=0.34, colour=GREEN):
    """One open flower on its stem."""
    stem(50, 40, colour)
    leaves(78, 34, (-56, 56), colour, width)
    mound(22)
    put(head, 50, 32, scale)


def clump(head, width=0.34, colour=GREEN, scale=0.46):
    """Three flowers in full growth."""
    places = ((50, 22), (24, 46), (76, 46))
    leaves(82, 46, (-72, 72, -14, 14), FOREST, width)
    for x, y in places:
        stem(x, y, colour)
    leaves(84, 32, (-44, 44), colour, width)
    mound(32)
    for x, y in places:
        put(head, x, y, scale, (x - 50) * 0.5)
    sparkles("16 14 86 16")


def bush(head, colour=FOREST, scale=0.38):
    mound(32)
    leaves(56, 49, (-110, 110, -62, 62, -24, 24), GREEN, 0.22)
    cloud(50, 52, 42, 33, colour, puffs=10)
    for x, y in ((34, 32), (66, 32), (22, 60), (78, 60), (50, 60)):
        put(head, x, y, scale, x)
    sparkles("8 16 92 14")


def iris_root():
    with turn(30):
        for rot, length in ((-28, 26), (28, 26), (0, 34)):
            leaf(50, 40, length, rot, TEAL.mix(GREEN), 0.2)
        tube("M46 80Q44 88 38 90M54 80Q56 88 60 92", 2.6, CREAM)
        ellipse(66, 58, 11, 7, LILAC, rot=-40)
        rect(36, 34, 28, 48, LILAC, r=14, to=SAND)
        line("M39 48Q50 53 61 48M39 59Q50 64 61 59M40 70Q50 75 60 70", PURPLE.deep, alpha=0.7)


def iris_blades():
    leaves(84, 52, (-34, 34), FOREST, 0.12)
    leaves(84, 64, (-17, 17, 0), TEAL.mix(GREEN), 0.11)
    mound(22)


def iris_bud():
    leaves(84, 52, (-26, 26), FOREST, 0.12)
    stem(50, 46)
    sym("M50 2C62 16 64 38 50 50", VIOLET)
    line("M45 18Q50 28 58 30", LILAC, 2.4)
    leaves(54, 22, (-20, 20), LIME, 0.22)
    mound(22)


def cutting():
    tube("M40 88L52 46", 6, WOOD)
    leaf(51, 50, 32, -52, GREEN, 0.46)
    leaf(52, 48, 36, 44, GREEN, 0.46)


def leafy_hydrangea():
    stem(50, 50)
    leaves(72, 34, (-76, 76), FOREST, 0.46)
    leaves(56, 34, (-46, 46, 0), GREEN, 0.46)
    mound(24)


def budding_hydrangea():
    stem(50, 40)
    leaves(66, 38, (-84, 84), FOREST, 0.46)
    leaves(52, 36, (-62, 62), GREEN, 0.46)
    for index, (x, y) in enumerate(scatter(50, 32, 19, 15, 11)):
        circle(x, y, 5.5, LIME.light if index % 2 else SKY, line=0.6)
    mound(24)


def hydrangea_bush():
    mound(32)
    leaves(62, 50, (-108, 108, -40, 40), FOREST, 0.36)
    leaves(62, 28, (-150, 150))
    for x, y, colour in ((50, 28, LILAC), (28, 54, PINK), (72, 54, SKY)):
        put(hydrangea, x, y, 0.54, colour=colour)
    sparkles("12 16 90 18")


def gum_nuts():
    for _ in around(50, 80, 3, -40, 80):
        tube("M0 0V-26", 4, BRICK)
        sym("M0 -22Q14 -26 12 -46H0", SAGE.mix(WOOD), axis=0)
        ellipse(0, -46, 12, 5, SOIL, shade=0)


def eucalyptus_bush():
    for rot, length in ((-52, 0.66), (52, 0.66), (-24, 0.8), (24, 0.8), (0, 0.6)):
        with at(50, 84, rot, (0.56, length), origin=(50, 98)):
            eucalyptus()
    mound(28)
    sparkles("50 8 90 20")


def rose_hip():
    leaves(36, 20, (-50, 0, 50), FOREST, 0.22)
    tube("M50 78Q52 88 64 90", 4, GREEN)
    ellipse(50, 57, 21, 25, CORAL.mix(ROSE))
    shine("M38 54Q39 44 45 41")


def rosebud():
    stem(50, 44, FOREST)
    leaf(50, 72, 26, 58, FOREST)
    poly("49 60 40 62 49 68", FOREST, r=0.5)
    sym("M50 12C62 16 72 44 50 50", PINK)
    line("M44 18Q58 26 56 46", ROSE.deep)
    leaves(53, 21, (-42, 42), GREEN, 0.22)
    mound(20)


def tulip_bud():
    stem(50, 40)
    leaves(84, 44, (-28, 30), SAGE.mix(GREEN), 0.22)
    sym("M50 10C64 18 68 46 50 46", RED, to=LIME)
    line("M50 12Q45 28 50 44", RED.line)
    mound(20)


def tulip_patch():
    heads = ((34, 22, YELLOW), (66, 22, PURPLE), (17, 46, ROSE), (83, 46, ORANGE), (50, 44, RED))
    for x, y, _ in heads:
        stem(x, y)
    leaves(86, 42, (-66, 66, -28, 28), GREEN, 0.2)
    mound(32)
    for x, y, colour in heads:
        tulip(x, y, 14, colour, (x - 50) * 0.6)
    sparkles("10 18 92 18")


def sunflower_seeds():
    for x, y, rot in ((36, 56, -20), (64, 62, 28)):
        with at(x, y, rot):
            sym("M0 -30C12 -14 22 20 0 22", CHARCOAL, axis=0)
            line("M-2 -16Q-9 4 -6 15M2 -16Q9 4 6 15", CREAM, 2.2)


def sunflower_bud():
    stem(50, 40, width=5)
    leaves(70, 28, (-70, 70), GREEN, 0.46)
    star(50, 32, 24, FOREST, points=9, inner=0.68)
    star(50, 32, 15, YELLOW, points=9, inner=0.66)
    mound(20)


def hibiscus_pod():
    tube("M50 74Q50 86 40 92", 5, BROWN)
    ellipse(50, 48, 16, 15, SOIL)
    for x, y in ((44, 38), (56, 37), (50, 28)):
        circle(x, y, 5.5, CHARCOAL)
    for rot in (-34, 34):
        leaf(50, 78, 50, rot, WOOD, 0.28)
    leaf(50, 78, 36, 0, SAND)


def hibiscus_seedling():
    stem(50, 46, WINE)
    for x, y, r, rot in ((31, 56, 17, -70), (69, 50, 17, 70), (48, 30, 19, -6)):
        line(f"M50 64L{x} {y}", WINE, 3)
        star(x, y, r, GREEN, inner=0.66, rot=rot)
    mound(22)


def hibiscus_bud():
    stem(50, 50, FOREST)
    leaves(76, 30, (-62, 62), FOREST, 0.44)
    with at(50, 54, 14):
        with inside(sym("M0 0C10 -12 20 -42 0 -48", CORAL, axis=0)):
            line("M-12 -8L14 -26M-14 -22L14 -40M-14 -36L6 -50", WINE, 1.8)
        poly("-11 -14 -4 -9 0 -17 4 -9 11 -14 5 3 -5 3", GREEN)
    mound(22)


def moonlit_seed():
    with turn(32):
        sym("M50 14C62 20 76 46 74 62Q72 84 50 84", PURPLE)
        sym("M50 23C58 28 68 48 67 61Q65 77 50 77", LILAC.light, shade=0, line=0)
    path("M50 41A13 13 0 1 0 59 60A11 11 0 0 1 50 41Z", GOLD, line=0.6)
    sparkle(24, 28, 9)


def creeping_vine():
    tube("M48 82C20 60 72 56 62 30C56 12 32 20 38 34Q44 40 49 33", 5, PURPLE)
    star(74, 58, 17, TEAL, inner=0.66, rot=20)
    star(25, 60, 15, TEAL, inner=0.66, rot=-20)
    mound(24)


def ghost_pumpkin():
    pumpkin(WHITE)
    for x, y, ry in ((38, 52, 7), (62, 52, 7), (50, 70, 6)):
        ellipse(x, y, 4.6, ry, NAVY, flat=True)


def pumpkin_tower():
    put(jack_o_lantern, 27, 76, 0.54, -6)
    put(jack_o_lantern, 73, 76, 0.54, 6)
    put(jack_o_lantern, 50, 46, 0.6)
    ellipse(50, 32, 30, 6, PURPLE)
    path("M35 31Q42 4 66 2Q58 16 65 31Q50 35 35 31Z", PURPLE)
    tube("M37 28Q50 32 63 28", 4, GOLD)
    sparkles("14 30 88 34")


def frosty_seed():
    with turn(-24):
        sym("M50 16C64 24 76 44 74 60Q70 84 50 84", BROWN)
        shine("M36 52Q37 40 45 32", 3)
    for _ in around(66, 64, 6):
        tube("M0 0V-20M-5 -16L0 -11L5 -16", 3, WHITE, line=SKY.dark)
    dot(66, 64, 5, WHITE)


def snow_sprout():
    sprout(50, 80, 58, FOREST)
    cloud(66, 25, 11, 5, WHITE, puffs=6)
    mound(26, WHITE)


def blushing_poinsettia():
    stem(50, 46, FOREST)
    mound(26, WHITE)
    for _ in around(50, 44, 5, 0):
        leaf(0, 0, 31, 0, GREEN, 0.28)
    for _ in around(50, 44, 5, 36):
        leaf(0, 0, 18, 0, PINK, 0.32)
    dot(50, 44, 3.4, YELLOW)


def poinsettia_plant():
    stem(50, 46, FOREST)
    mound(26, WHITE)
    put(poinsettia, 50, 40, 0.8)


def festive_poinsettias():
    pot(GOLD)
    put(poinsettia, 50, 20, 0.48, colour=CREAM)
    put(poinsettia, 28, 42, 0.54)
    put(poinsettia, 72, 42, 0.54)
    bow(50, 72, 19)
    sparkles("14 12 88 12 86 78")


def pouch(colour, head):
    sack(colour, CREAM)
    circle(50, 64, 22, colour.light.light, shade=0, line=0)
    put(head, 50, 64, 0.5)


def question_mark(colour):
    tube("M41 57C41 45 60 45 60 56Q60 61 51 65V69", 6, colour)
    circle(51, 79, 3.8, colour)


def mystery_pouch():
    sack(LILAC, PURPLE)
    question_mark(WHITE)


def mystery_bag():
    put(tulip_head, 34, 14, 0.3, -24)
    put(lily, 66, 14, 0.36)
    sack(PURPLE, SILVER)
    question_mark(WHITE)


def mystery_sack():
    with at(50, 90, scale=(1.25, 0.92), origin=(50, 90)):
        sack(NAVY.mix(PURPLE), GOLD)
    for head, x, y in ((sunflower, 50, 12), (pink_rose, 26, 23), (hibiscus, 74, 23)):
        put(head, x, y, 0.38)
    question_mark(GOLD)
    sparkles("24 66 76 70 92 40")


chain("hua_baihe", [lily_bulb, lily_shoot, lily_bud, (specimen, lily, 0.72, 0.2),
                    (clump, lily, 0.2, GREEN, 0.52)], first=56, last=92)
chain("hua_hongmo", [iris_root, iris_blades, iris_bud, (specimen, iris, 0.66, 0.14),
                     (clump, iris, 0.13)], first=56, last=92)
chain("hua_xiuqiuhua", [cutting, leafy_hydrangea, budding_hydrangea, (specimen, hydrangea, 0.66, 0.46),
                        hydrangea_bush], first=56, last=92)
chain("hua_anshu", [gum_nuts, lambda: put(eucalyptus, 50, 50, rot=24), eucalyptus_bush],
      first=56, last=92)
chain("hua_fenhongmeigui", [rose_hip, rosebud, (specimen, pink_rose, 0.6, 0.36, FOREST),
                            (bush, pink_rose)], first=56, last=92)
chain("hua_yujinxiang", [(bulb, COPPER), tulip_bud, (specimen, tulip_head, 0.56, 0.24), tulip_patch],
      first=56, last=92)
chain("hua_xiangrikui", [sunflower_seeds, sunflower_bud, (specimen, sunflower, 0.7, 0.44),
                         (clump, sunflower, 0.34, GREEN, 0.5)], first=56, last=92)
chain("hua_furong", [hibiscus_pod, hibiscus_seedling, hibiscus_bud,
                     (specimen, hibiscus, 0.72, 0.44, FOREST), (bush, hibiscus, FOREST, 0.35)],
      first=56, last=92)
chain("hua_nangua", [moonlit_seed, creeping_vine, ghost_pumpkin, jack_o_lantern, pumpkin_tower],
      first=52, last=92)
chain("hua_dongtian", [frosty_seed, snow_sprout, blushing_poinsettia, poinsettia_plant,
                       festive_poinsettias], first=52, last=92)

POUCHES = {
    "baihe": (TEAL, lily),
    "hongmo": (YELLOW, iris),
    "xiuqiuhua": (NAVY, hydrangea),
    "anshu": (CORAL, eucalyptus),
    "fenhongmeigui": (WINE, pink_rose),
    "yujinxiang": (LIME, tulip_head),
    "xiangrikui": (SKY, sunflower),
    "furong": (FOREST, hibiscus),
    "nangua": (CHARCOAL, jack_o_lantern),
    "dongtian": (WHITE, poinsettia),
}
for plant, look in POUCHES.items():
    chain(f"hua_{plant}_xiaodai", [(pouch, *look)])
chain("hua_shenmidai", [mystery_pouch, mystery_bag, mystery_sack], last=92)
