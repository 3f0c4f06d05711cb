"""The points of the seasonal events, and the piggy bank."""
from kit import *


def candy_corn():
    with turn(14), inside(poly("50 6 84 86 16 86", ORANGE, r=18)):
        rect(0, 0, 100, 40, WHITE, flat=True)
        path("M0 62Q50 72 100 62V99H0Z", YELLOW, flat=True)
        shine("M43 36L31 66")


def toffee(colour=PURPLE):
    with turn(-28):
        for _ in mirrored():
            poly("32 50 6 30 10 44 4 50 10 56 6 70", colour.light)
        with inside(ellipse(50, 50, 26, 20, colour)):
            line("M42 28Q30 50 40 72M62 28Q50 50 60 72", ORANGE, 6)


def lollipop():
    with turn(18):
        tube("M50 60V98", 6, WHITE)
        circle(50, 34, 29, ORANGE)
        line("M50 34a4 4 0 0 1 8 0a9 9 0 0 1 -18 0a14 14 0 0 1 28 0a20 20 0 0 1 -34 15", PURPLE, 5)
        bow(50, 68, 17, LIME)


def treat_pail():
    tube("M20 50C14 0 86 0 80 50", 4, CHARCOAL)
    put(toffee, 38, 36, 0.46)
    put(candy_corn, 64, 32, 0.42)
    path("M24 42H76C100 62 84 92 50 92C16 92 0 62 24 42Z", ORANGE)
    tube("M24 43H76", 5, ORANGE)
    for _ in mirrored():
        poly("28 65 44 65 36 52", INK, flat=True)
    poly("28 71 42 74 46 79 50 74 72 71 62 84 38 84", INK, flat=True)


def cauldron():
    put(lollipop, 66, 28, 0.56)
    put(toffee, 28, 26, 0.44, colour=ROSE)
    for _ in mirrored():
        rect(24, 80, 12, 14, CHARCOAL, r=5)
        ring(11, 62, 6, 3, GOLD)
    ellipse(50, 65, 38, 26, PURPLE.deep)
    cloud(50, 42, 36, 11, LIME, puffs=10)
    put(candy_corn, 46, 32, 0.32)
    tube("M16 48Q50 55 84 48", 8, PURPLE.deep)
    star(50, 72, 12, GOLD)
    sparkles("6 30 92 30")


def jingle_bell(colour=SILVER):
    ring(50, 20, 7, 4, colour)
    circle(50, 56, 31, colour)
    tube("M19 50Q50 58 81 50", 4, colour)
    line("M40 70L46 85M60 70L54 85", colour.line, 3.5)
    dots("40 69 60 69", 4.5, colour.line)


def holly(x, y):
    for flip in (False, True):
        with at(x, y, flip=flip):
            path("M0 0Q6 -4 6 -11Q12 -7 17 -14Q20 -8 29 -9Q24 -3 26 3Q18 1 14 8Q9 1 0 0Z", FOREST)
    for dx, dy in ((-4, 0), (4, 0), (0, -6)):
        circle(x + dx, y + dy, 4.5, RED)


def bell(colour=GOLD):
    circle(50, 82, 8, colour.dark)
    sym("M50 20C74 20 68 52 76 66Q86 74 82 78Q70 82 50 82", colour)
    line("M25 68Q50 74 75 68", colour.deep, 2)
    shine("M38 34Q34 44 34 56")


def holly_bell():
    bell(COPPER)
    holly(50, 23)


def twin_bells():
    put(bell, 31, 54, 0.76, 20)
    put(bell, 69, 54, 0.76, -20)
    bow(50, 29, 25)


def sleigh_bells():
    ring(50, 50, 30, 12, RED)
    for angle in (65, 295, 122, 238, 180):
        put(jingle_bell, *polar(50, 50, 33, angle), 0.42, colour=GOLD)
    holly(50, 19)


def midwinter_bell():
    tube("M13 90V40C13 0 87 0 87 40V90", 10, FOREST)
    dots("13 72 13 48 24 20 76 20 87 48 87 72", 3.2, RED)
    cloud(50, 90, 48, 7, WHITE, puffs=12)
    put(bell, 50, 48, 0.92)
    star(50, 47, 11, WHITE, points=6)
    bow(50, 16, 24)
    sparkles("6 14 94 16")


def blossom(x=50, y=50, r=34, colour=PINK):
    with at(x, y, scale=r / 10):
        for _ in around(0, 0, 5):
            sym("M0 0C5.4 -4 4.4 -9 1.6 -10.5L0 -9", colour.light, axis=0, line=ROSE.deep, to=colour)
        star(0, 0, 4.4, ROSE, inner=0.4, flat=True)
        dot(0, 0, 1.7, YELLOW)


def blossom_twig():
    tube("M12 86Q44 66 76 24M40 64L74 68", 6, BROWN)
    leaf(30, 72, 24, -40, LIME)
    for place in ((40, 42, 19), (72, 26, 21), (72, 68, 16)):
        blossom(*place)


def blossom_fan():
    tube("M50 78V94", 5, RED)
    with inside(path("M50 80L2 46A56 56 0 0 1 98 46Z", PINK.light)):
        circle(50, 80, 22, WOOD)
        for _ in around(50, 80, 5, -38, 76):
            line("M0 0V-70", ROSE.dark, 1.3, 0.6)
    tube("M2 46L50 80L98 46", 4, BROWN)
    for place in ((24, 43, 11), (76, 43, 11), (50, 37, 16)):
        blossom(*place, ROSE.light)
    circle(50, 80, 4, GOLD)


def blossom_basket():
    tube("M20 58C14 -4 86 -4 80 58", 5, STRAW)
    leaf(24, 52, 24, -60, LIME)
    leaf(76, 52, 24, 60, LIME)
    for place in ((38, 34, 15), (63, 33, 15), (26, 50, 15), (74, 50, 15), (50, 48, 17)):
        blossom(*place)
    basket()
    bow(50, 68, 16, ROSE)
    sparkles("10 20 90 18")


def egg_shell(colour):
    return sym("M50 10C68 10 80 42 80 60C80 80 66 90 50 90", colour)


def egg(colour=SKY, trim=YELLOW):
    with inside(egg_shell(colour)):
        line("M18 56l10 -8l11 9l11 -9l11 9l11 -9l10 8", trim, 7)
        dots("40 32 58 30 36 72 52 76 66 71", 4, WHITE)


def egg_nest():
    ellipse(50, 60, 40, 13, BROWN)
    put(egg, 35, 46, 0.56, -14, colour=PINK, trim=PURPLE)
    put(egg, 65, 46, 0.56, 14, colour=YELLOW, trim=TEAL)
    path("M8 58Q50 72 92 58Q88 88 50 88Q12 88 8 58Z", WOOD)
    tube("M5 64Q36 80 66 70M34 80Q70 82 95 62M18 76L44 84", 3, STRAW)


def egg_basket():
    tube("M20 58C14 -4 86 -4 80 58", 5, STRAW)
    for x, y, colour in ((50, 38, LILAC), (31, 48, CORAL), (69, 48, SKY), (50, 54, LIME)):
        put(egg, x, y, 0.42, (x - 50) * 0.8, colour=colour, trim=WHITE)
    basket()
    bow(72, 19, 17, TEAL)


def jewelled_egg():
    sym("M50 72H58Q56 86 72 90V96H50", GOLD)
    with at(50, 45, scale=0.9, origin=(50, 50)):
        with inside(egg_shell(TEAL)):
            line("M10 20L80 90M30 10L90 70M10 50L50 90M90 20L20 90M70 10L10 70M90 50L50 90", GOLD, 2.4)
        tube("M21 54Q50 62 79 54", 6, GOLD)
    circle(50, 51, 11, GOLD)
    gem(50, 52, 8, ROSE)
    circle(50, 8, 5, GOLD)
    sparkles("16 24 84 20 86 70")


def ice_lolly():
    with turn(20):
        rect(44, 62, 12, 30, SAND, r=6)
        with inside(path("M30 68V28Q30 8 50 8Q70 8 70 28V68Z", ORANGE)):
            path("M26 0H74V38Q62 30 50 38T26 38Z", RED, line=0)
        shine("M38 22V56")


def scoop(x, y, r, colour):
    with union(colour):
        circle(x, y, r)
        cloud(x, y + r * 0.65, r * 1.15, r * 0.42)


def wafer_cone():
    with inside(poly("31 52 69 52 50 100", STRAW, r=3)):
        line("M30 54L60 84M44 52L66 74M70 54L40 84M56 52L34 74", STRAW.deep)


def cone():
    wafer_cone()
    scoop(50, 38, 21, PINK)
    dots("44 28 56 32 48 40 60 42", 1.8, WHITE)


def triple_scoop():
    wafer_cone()
    scoop(50, 20, 17, YELLOW.light)
    scoop(34, 41, 17, MINT)
    scoop(66, 41, 17, BROWN)
    circle(50, 2, 5.5, RED)


def sundae():
    tube("M66 34L84 6", 7, STRAW)
    scoop(32, 42, 15, PINK)
    scoop(68, 42, 15, MINT)
    scoop(50, 30, 17, CREAM)
    path("M35 24Q50 2 65 24Q62 34 57 26Q52 38 47 27Q39 34 35 24Z", BROWN)
    circle(50, 10, 6, RED)
    sym("M50 52H86Q82 74 55 77V86L70 90V95H50", SKY)
    shine("M26 59Q30 67 40 69")
    sparkles("12 20 88 78")


def melon_cooler():
    tube("M40 52L32 16L18 12", 4.5, SKY)
    with inside(path("M10 50Q10 92 50 92Q90 92 90 50Z", GREEN)):
        line("M24 50Q24 76 40 92M50 50V92M76 50Q76 76 60 92", FOREST, 6)
    ellipse(50, 50, 40, 13, LIME.light, shade=0)
    ellipse(50, 50, 34, 9.5, RED, line=0)
    dots("30 50 44 54 58 54 70 50 52 47", 1.8)
    tube("M40 49L36 34M60 47L70 22", 3.5, SKY)
    with at(70, 22, 22):
        poly("-26 4 0 -14 26 4", YELLOW, r=3)
        poly("-9 4 0 -14 9 4", ORANGE, shade=0)
    flower(18, 62, 13, PINK)


def piggy_bank():
    """China white with a clover, to tell it from the pink banks of the main board."""
    coin(48, 20, 12)
    tube("M14 54C2 54 4 42 9 46", 3.5, MINT)
    for x in (26, 58):
        rect(x, 72, 13, 18, TEAL, r=5)
    ellipse(48, 58, 37, 27, WHITE, to=MINT, line=TEAL.line)
    poly("60 40 70 22 77 44", TEAL, r=4)
    ellipse(85, 60, 8, 11, PINK)
    dots("83 60 88 60", 1.7, ROSE.line)
    dot(70, 52, 3)
    line("M37 38H55", TEAL.line, 3.5)
    for _ in around(40, 62, 4, 45):
        heart(0, -7, 7, GREEN, line=0.5)


chain("wanshengjie_jingyanzhi", [candy_corn, toffee, lollipop, treat_pail, cauldron], first=58)
chain("dongtian_21_jingyanzhi", [jingle_bell, holly_bell, twin_bells, sleigh_bells, midwinter_bell],
      first=58)
chain("chuntian_22_jingyanzhi", [blossom, blossom_twig, blossom_fan, blossom_basket], first=60)
chain("fuhuojie_22_jingyanzhi", [egg, egg_nest, egg_basket, jewelled_egg], first=60)
chain("xiatian_22_jingyanzhi", [ice_lolly, cone, triple_scoop, sundae])
chain("xiatian_tebiede_22_jingyanzhi", [melon_cooler])
chain("puman", [piggy_bank])
