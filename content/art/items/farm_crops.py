"""The farm's crops, from seed to harvest."""
from kit import *
from _garden_blooms import leaves, mound, pumpkin, stem

POTATO = Colour("#dcae6e")
YAM = Colour("#bd5586")
CANE = Colour("#a2588f")


def potato():
    blob("12 48 34 22 76 26 94 52 70 80 26 80", POTATO)
    line("M32 46l4 -1M58 40l4 1M48 62l4 1M70 56l3 -1", BROWN, 2.6)


def seed_potato():
    sprout(58, 34, 26, LIME)
    potato()


def potato_sprout():
    sprout(50, 66, 46)
    mound(30)
    put(potato, 50, 73, 0.46)


def potato_plant():
    stem(50, 34)
    leaves(72, 34, (-78, 78), FOREST, 0.44)
    leaves(58, 34, (-54, 54, 0), GREEN, 0.44)
    for x, y in ((38, 26), (62, 24)):
        flower(x, y, 12, WHITE)
    mound(28)


def new_potatoes():
    leaves(46, 36, (-56, 56, 0), GREEN, 0.42)
    for x, y, rot in ((50, 52, 0), (28, 74, -14), (72, 74, 16)):
        put(potato, x, y, 0.58, rot)


def potato_sack():
    for x, y, rot in ((50, 20, 8), (32, 32, -24), (68, 32, 24)):
        put(potato, x, y, 0.46, rot)
    path("M22 42H78Q94 90 72 90H28Q6 90 22 42Z", WOOD.mix(BROWN))
    tube("M20 43Q50 50 80 43", 10, WOOD)
    rect(28, 60, 18, 16, SAND, shade=0)
    put(potato, 76, 82, 0.42)
    sparkles("10 22 90 20")


def mushroom(colour=BROWN):
    path("M41 48H59Q60 70 66 82Q50 92 34 82Q40 70 41 48Z", CREAM)
    sym("M50 16C76 16 90 40 86 50Q70 58 50 58", colour)
    dots("36 32 56 27 68 42 46 44", 3.6, colour.light)


def button_mushroom():
    rect(39, 52, 22, 28, CREAM, r=8)
    sym("M50 22C80 22 84 56 70 60Q60 57 50 57", MARBLE)


def mushroom_cluster():
    put(mushroom, 50, 46, 0.86, colour=COPPER)
    put(mushroom, 25, 66, 0.5, -20, colour=COPPER)
    put(mushroom, 75, 68, 0.46, 20, colour=COPPER)
    cloud(50, 85, 34, 7, GREEN)


def mushroom_log():
    for x, y, scale in ((52, 38, 0.6), (24, 48, 0.42), (76, 48, 0.38)):
        put(mushroom, x, y, scale, (x - 50) * 0.5, colour=ORANGE)
    rect(6, 58, 82, 30, BROWN, r=10)
    line("M16 68H44M32 78H68", SOIL)
    ellipse(85, 73, 10, 15, SAND)
    ellipse(85, 73, 4, 7, WOOD, flat=True)
    cloud(28, 60, 16, 5, GREEN)


def mushroom_basket():
    tube("M20 58C12 -8 88 -8 80 58", 5, STRAW)
    for x, y, colour in ((25, 42, BROWN), (75, 42, ORANGE), (50, 38, COPPER)):
        put(mushroom, x, y, 0.54, (x - 50) * 0.9, colour=colour)
    basket()
    put(button_mushroom, 76, 80, 0.48, 14)
    sparkles("10 14 90 14")


def heart_leaf(x, y, r, rot):
    with at(x, y, rot + 180):
        heart(0, 0, r, GREEN)
        line(f"M0 {-r * 0.4}V{r * 0.6}", YAM, 1.5)


def slip():
    tube("M44 74L34 84M44 74L44 88M44 74L54 84", 2.6, CREAM)
    tube("M44 76Q42 56 52 44", 5, YAM)
    heart_leaf(56, 34, 19, 24)


def vine():
    tube("M50 82C36 60 62 54 54 30M47 68L28 54M52 58L74 56", 4, YAM)
    for place in ((24, 48, 15, -54), (76, 52, 15, 70), (52, 25, 17, -6)):
        heart_leaf(*place)
    mound(26)


def yam():
    path("M4 56Q24 28 58 32Q82 34 96 46Q82 70 46 72Q20 72 4 56Z", YAM)
    line("M30 46v6M48 56v7M64 41v6", YAM.deep, 2)


def cut_yam():
    path("M18 50Q50 20 92 56Q70 80 22 76Z", YAM)
    ellipse(24, 60, 15, 19, ORANGE, line=YAM.line)


def sweet_potato():
    put(yam, 50, 42, 1, -26)
    put(cut_yam, 66, 68, 0.6)


def yam_bunch():
    for rot in (-32, 32, 0):
        with at(50, 28, rot):
            put(yam, 0, 33, 0.68, 90)
    for place in ((31, 20, 13, -60), (69, 20, 13, 60), (50, 13, 14, 0)):
        heart_leaf(*place)


def yam_crate():
    for x, y, rot in ((50, 32, -80), (28, 42, 56), (72, 42, -52)):
        put(yam, x, y, 0.6, rot)
    put(cut_yam, 56, 42, 0.52)
    crate()
    heart_leaf(50, 70, 12, 0)
    sparkles("12 16 88 16")


def wheat_grains():
    for x, y, rot in ((50, 38, 8), (31, 66, -44), (68, 68, 52)):
        with at(x, y, rot):
            sym("M0 -20C11 -10 14 17 0 18", STRAW, axis=0)
            line("M0 -8V9", STRAW.deep, 2)


def wheat_ear(foot=0):
    """Its stalk runs up from (0, foot)."""
    tube(f"M0 {foot}V-50", 3, STRAW)
    ellipse(0, -76, 3.6, 8, GOLD, line=0.7)
    for y in (-67, -58, -49):
        for _ in mirrored(0):
            ellipse(4.6, y, 3.8, 7.5, GOLD, rot=30, line=0.7)


def wheat_ears():
    leaf(50, 84, 38, 50, LIME, 0.14)
    for _ in around(50, 92, 2, -12, 26):
        wheat_ear()


def sheaf():
    with inside(poly("42 62 58 62 72 96 28 96", STRAW, r=3)):
        line("M46 64L38 96M50 64V96M54 64L62 96", STRAW.deep)
    for rot in (-42, 42, -21, 21, 0):
        with at(50, 70, rot, 0.95, origin=(0, -16)):
            tube("M0 -16V-50", 5, STRAW)
            wheat_ear(foot=-16)
    bow(50, 68, 17)
    sparkles("12 66 88 66")


def kernels():
    for x, y, rot in ((60, 44, 24), (38, 60, -14)):
        with at(x, y, rot):
            path("M-17 -8Q-18 -22 0 -22Q18 -22 17 -8Q14 12 5 22H-5Q-14 12 -17 -8Z", GOLD)
            ellipse(0, 10, 5, 10, CREAM, flat=True)
            shine("M-10 -10Q-9 -15 -3 -16")


def corn_stalk():
    tube("M50 24L42 10M50 24V6M50 24L58 10", 3, GOLD)
    stem(50, 24, width=5)
    for flip in mirrored():
        for y in (50, 72):
            with at(50, y - 8 * flip):
                path("M0 0Q10 -30 34 -8Q16 -14 0 4Z", GREEN)
    mound(22)


def cob():
    with inside(sym("M50 6C66 8 68 50 64 82H50", YELLOW)):
        line("M45 6Q40 44 44 82M55 6Q60 44 56 82", GOLD.deep, 1.2)
        line("".join(f"M30 {y}q20 5 40 0" for y in range(14, 80, 9)), GOLD.deep, 1.2)
    rect(46, 84, 8, 12, LIME)
    for _ in mirrored():
        path("M52 88Q26 90 24 42Q48 56 52 88Z", GREEN)


def corn_bushel():
    for x, y, rot in ((28, 42, -26), (72, 42, 26), (50, 36, 0)):
        put(cob, x, y, 0.7, rot)
    with inside(poly("16 58 84 58 76 92 24 92", WOOD, r=4)):
        line("M32 58L36 92M50 58V92M68 58L64 92", BROWN)
    tube("M15 59H85M22 80H78", 5.5, RED)
    sparkles("6 62 94 66")


def cane(x, bottom, joints, colour=CANE, width=11):
    for joint in range(joints):
        rect(x - width / 2, bottom - 16 * (joint + 1), width, 16, colour, r=3)
    for joint in range(1, joints):
        line(f"M{x - width / 2} {bottom - 16 * joint}h{width}", CREAM, 2.2)


def cane_cutting():
    with turn(42):
        cane(50, 74, 3, width=16)
        ellipse(50, 26, 8, 4, CREAM)
        leaf(57, 56, 12, 40, LIME)


def cane_shoot():
    leaves(52, 36, (-52, 48, -4), GREEN, 0.14)
    cane(50, 82, 2, LIME)
    mound(22)


def tall_canes():
    for rot in (-17, 17, 0):
        with at(50 + rot * 0.5, 84, rot, origin=(50, 84)):
            leaves(38, 32, (-46, 46, 0), GREEN, 0.14)
            cane(50, 84, 3, width=10)
    mound(28)


def cane_bundle():
    with turn(24):
        leaves(24, 34, (-64, 64, -30, 30, 0), GREEN, 0.16)
        for x, bottom in ((30, 92), (70, 92), (40, 95), (60, 95), (50, 97)):
            cane(x, bottom, 5)
        tube("M25 42Q50 48 75 42M25 72Q50 78 75 72", 5, STRAW)
    for x, y in ((66, 82), (82, 78)):
        block(x, y, 12, 12, 6, WHITE)
    sparkles("10 24 92 56")


def pumpkin_seeds():
    for x, y, rot in ((38, 48, -26), (62, 60, 40)):
        with at(x, y, rot):
            sym("M0 -28C18 -16 26 22 0 22", ORANGE.light, axis=0)
            sym("M0 -20C12 -10 18 16 0 16", WHITE, axis=0, shade=0, line=0)


def pumpkin_blossom():
    tube("M50 82Q44 66 52 44M50 72Q80 76 78 60Q74 54 70 60", 4, GREEN)
    star(28, 64, 17, FOREST, inner=0.7)
    star(52, 36, 28, GOLD, inner=0.62)
    star(52, 36, 12, ORANGE, flat=True)
    mound(24)


def young_pumpkin():
    star(24, 28, 19, FOREST, inner=0.7)
    with at(50, 50, scale=(0.8, 0.9), origin=(50, 50)):
        pumpkin(LIME.mix(GOLD, 0.25))


def prize_pumpkin():
    star(28, 26, 16, FOREST, inner=0.7)
    pumpkin()
    poly("64 64 58 92 66 88 70 72 76 90 84 90 76 62", BLUE)
    star(70, 60, 15, BLUE, points=10, inner=0.82)
    circle(70, 60, 7.5, GOLD)
    sparkles("82 20 6 36")


def chilli_seeds():
    with turn(-8):
        with inside(circle(46, 46, 26, RED)):
            circle(46, 46, 18, CORAL.light, shade=0, line=0)
        for x, y in ((40, 40), (54, 44), (44, 54), (70, 74), (82, 62)):
            ellipse(x, y, 6.5, 5.5, YELLOW.light, rot=x * 9)


def chilli_blossom():
    stem(50, 40, FOREST)
    leaves(72, 32, (-60, 60), FOREST, 0.26)
    star(50, 34, 25, WHITE, points=6, inner=0.55)
    circle(50, 34, 6, LIME)
    mound(22)


def chilli(colour=RED):
    path("M44 26C66 14 78 46 62 68Q48 88 20 90Q46 68 44 26Z", colour)
    tube("M56 22Q56 10 66 8", 5, FOREST)
    path("M41 30Q44 16 58 18Q68 22 69 32L60 28L54 32L49 27Z", FOREST)
    shine("M52 40Q52 56 46 66")


def red_chillies():
    for x, y, rot in ((32, 48, 24), (70, 52, -46), (50, 54, -12)):
        put(chilli, x, y, 0.86, rot)
    bow(50, 20, 13, STRAW)


def chilli_basket():
    flame(50, 22, 11)
    for x, y, rot, colour in ((28, 42, 120, ORANGE), (72, 42, 200, YELLOW), (40, 42, 150, RED),
                              (60, 42, 180, RED), (50, 52, 60, RED)):
        put(chilli, x, y, 0.56, rot, colour=colour)
    basket(WOOD)
    put(chilli, 72, 76, 0.44, 10)
    sparkles("12 16 88 14")


CROPS = {
    "tudou": [seed_potato, potato_sprout, potato_plant, new_potatoes, potato_sack],
    "mogu": [button_mushroom, mushroom, mushroom_cluster, mushroom_log, mushroom_basket],
    "hongshu": [slip, vine, sweet_potato, yam_bunch, yam_crate],
    "xiaomai": [wheat_grains, wheat_ears, sheaf],
    "yumi": [kernels, corn_stalk, lambda: put(cob, 50, 50, rot=28), corn_bushel],
    "ganzhe": [cane_cutting, cane_shoot, tall_canes, cane_bundle],
    "nangua": [pumpkin_seeds, pumpkin_blossom, young_pumpkin, prize_pumpkin],
    "lajiao": [chilli_seeds, chilli_blossom, (chilli, LIME.mix(GREEN)), red_chillies, chilli_basket],
}
for crop, stages in CROPS.items():
    chain(f"zuowu_{crop}", stages, first=54, last=90)
