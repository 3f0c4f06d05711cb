"""Ovens, gingerbread and holiday treats."""
from kit import *
from _garnish import cake_stand, cupcake, holly, icing, plate, steam

GINGER = Colour("#c9803f")
CHOCOLATE = Colour("#7d4a33")
SWEETS = (RED, GREEN, GOLD, PINK)


def mitt():
    with turn(18):
        with union(RED):
            rect(32, 10, 42, 66, r=20)
            ellipse(27, 50, 9, 17, rot=-32)
        line("M38 26L68 56M38 44L58 64M52 18L70 36M68 26L38 56M68 44L48 64M54 18L36 36", RED.light, 1.4)
        rect(31, 70, 44, 16, CREAM, r=4)


def baking_tray():
    poly("18 30 82 30 96 74 4 74", STEEL, r=7)
    poly("22 35 78 35 88 68 12 68", CREAM, r=4, shade=0)
    for x, y in ((33, 43), (50, 43), (67, 43), (28, 58), (50, 58), (72, 58)):
        ellipse(x, y, 8, 5.6, GINGER)
        dots([(x - 3, y - 1), (x + 3, y + 1)], 1.2, CHOCOLATE)


def oven_window(x, y, w, h):
    rect(x, y, w, h, ORANGE, r=4, to=YELLOW, line=CHARCOAL, shade=0)
    ellipse(x + w / 2, y + h * 0.68, w * 0.3, h * 0.22, GINGER)


def clay_oven():
    rect(56, 14, 14, 20, CLAY.dark)
    path("M14 76C10 10 90 10 86 76Z", CLAY)
    path("M32 76V64a18 18 0 0 1 36 0V76Z", INK, line=SAND, shade=0)
    flame(50, 66, 8)
    rect(9, 75, 82, 14, STONE)
    line("M30 76V88M50 76V88M70 76V88", STONE.deep)


def little_oven():
    for x in (20, 70):
        rect(x, 76, 10, 9, CHARCOAL)
    rect(10, 24, 80, 55, MINT, r=11)
    oven_window(18, 42, 48, 29)
    tube("M24 34H60", 4, SILVER)
    for y in (38, 52, 66):
        circle(78, y, 4.6, CREAM)


def kitchen_range():
    tube("M24 18C24 2 46 2 46 18", 3, CHARCOAL)
    tube("M46 26L56 15", 4, COPPER)
    path("M20 34C16 8 54 8 50 34Z", COPPER)
    rect(62, 22, 22, 12, STEEL)
    for x in (14, 76):
        rect(x, 84, 10, 9, CHARCOAL)
    rect(10, 36, 80, 51, BLUE, r=5)
    rect(6, 32, 88, 7, CHARCOAL)
    for x in (24, 41, 59, 76):
        circle(x, 46, 3.6, BRASS)
    oven_window(17, 55, 40, 25)
    rect(63, 55, 20, 25, CREAM)
    line("M68 62H78", BRASS.dark, 3)


def grand_oven():
    rect(70, 2, 12, 24, COPPER)
    for _ in mirrored():
        rect(12, 87, 12, 9, GOLD)
    sym("M50 8Q70 8 76 24H90V89H50", RED)
    rect(6, 24, 88, 6, GOLD)
    circle(50, 21, 9, WHITE, line=GOLD)
    line("M50 21L54 16", INK, 1.8)
    oven_window(18, 36, 64, 21)
    for x in (18, 53):
        oven_window(x, 66, 29, 18)
    tube("M16 61.5H84", 3, GOLD)
    sparkles("10 10 96 48")


def dough():
    tube("M8 56L92 30", 5, WOOD)
    tube("M24 51L76 35", 15, SAND)
    blob("12 88 20 52 52 42 82 56 90 88", GINGER)
    dots("38 62 56 58 48 72 66 72", 1.8, CREAM)


def star_biscuit():
    star(50, 52, 42, GINGER, inner=0.58)
    star(50, 52, 27, GINGER, inner=0.58, line=WHITE, shade=0)
    circle(50, 52, 6, RED)


def gingerbread_man():
    with union(GINGER):
        circle(50, 22, 17)
        rect(14, 38, 72, 17, r=9)
        rect(34, 38, 32, 34)
        for _ in mirrored():
            ellipse(63, 76, 10, 19, rot=-24)
    for _ in mirrored():
        line("M76 41l-3 4l3 3l-3 4M60 85l3 -4l4 1l3 -4", WHITE, 2)
    dots("44 19 56 19", 2.4)
    line("M43 27Q50 33 57 27", WHITE, 2.2)
    circle(50, 50, 3.6, RED)
    circle(50, 62, 3.6, GREEN)


def iced_window(x, y, r=7):
    rect(x - r, y - r, 2 * r, 2 * r, YELLOW, r=r * 0.4, line=WHITE, shade=0)
    line(f"M{x - r} {y}h{2 * r}M{x} {y - r}v{2 * r}", WHITE, 1.4)


def door(x, y, w, h, colour=RED):
    path(f"M{x - w / 2} {y}v{w / 2 - h}a{w / 2} {w / 2} 0 0 1 {w} 0V{y}Z", colour, line=WHITE)


def gable(x, top, eaves, half, bottom=88):
    poly([(x, top), (x + half, eaves), (x + half, bottom), (x - half, bottom), (x - half, eaves)], GINGER)
    tube(f"M{x - half - 4} {eaves + 3}L{x} {top}L{x + half + 4} {eaves + 3}", 7, WHITE)


def sweets(points, r=3.4):
    for index, (x, y) in enumerate(points):
        circle(x, y, r, SWEETS[index % 4])


def gingerbread_wall():
    block(18, 28, 58, 58, 9, GINGER)
    iced_window(47, 58, 13)
    line("M22 34" + "q5 8 10 0" * 5, WHITE, 2.6)
    sweets(((26, 79), (68, 79)))


def gingerbread_hut():
    poly("50 16 84 88 16 88", GINGER)
    tube("M14 86L50 16L86 86", 8, WHITE)
    door(50, 87, 20, 28, CHOCOLATE)
    sweets(((50, 14), (50, 47)), 5)


def gingerbread_cottage():
    plate(88, 44)
    rect(64, 14, 11, 24, PINK)
    gable(50, 14, 48, 32)
    door(38, 87, 17, 28)
    iced_window(65, 68)
    heart(50, 42, 8, PINK)
    sweets(((20, 45), (34, 30), (50, 13), (66, 30), (80, 45)))


def gingerbread_manor():
    plate(89, 48)
    rect(8, 46, 84, 42, GINGER)
    poly("14 26 86 26 97 50 3 50", PINK, r=3)
    line("M10 37" + "q5 7 10 0" * 8, WHITE, 2)
    gable(50, 10, 34, 18)
    door(50, 87, 17, 26, GREEN)
    for x, y in ((20, 68), (80, 68), (50, 43)):
        iced_window(x, y)
    sweets(((50, 8), (18, 23), (82, 23)), 4.4)


def turret(x, top, bottom, half, roof):
    rect(x - half, top, 2 * half, bottom - top, GINGER)
    poly([(x, top - half * 2.3), (x + half + 3, top), (x - half - 3, top)], roof)
    tube(f"M{x - half - 1} {top}h{2 * half + 2}", 4, WHITE)
    door(x, top + 19, 7, 11, YELLOW)
    circle(x, top - half * 2.3, 3, GOLD)


def gingerbread_castle():
    plate(90, 50)
    turret(50, 28, 60, 12, RED)
    path("M24 90V52h9v6h8v-6h18v6h8v-6h9V90Z", GINGER)
    line("M25 62" + "q5 6 10 0" * 5, WHITE, 2)
    for x in (16, 84):
        turret(x, 44, 90, 10, MINT)
        put(mint_swirl, x, 77, 0.22)
    door(50, 89, 20, 21, PINK)
    sparkles("28 14 74 10")


def mint_swirl():
    with inside(circle(50, 50, 26, WHITE)):
        for _ in around(50, 50, 5):
            path("M0 0Q-12 -12 -4 -28L12 -26Q-2 -14 0 0Z", RED, flat=True)


def peppermint():
    with turn(-25):
        for _ in mirrored():
            poly("70 50 94 32 90 50 94 68", GLASS)
        mint_swirl()


def candy_cane():
    with turn(20):
        with inside(path("M54 88V32a10 10 0 0 0 -20 0a7 7 0 0 1 -14 0a24 24 0 0 1 48 0V88a7 7 0 0 1 -14 0Z",
                         WHITE)):
            line("M50 88L72 78M50 70L72 60M50 52L72 42M50 32L72 22M44 26L54 4M38 28L22 14", RED, 7)
        bow(61, 58, 15, GREEN)


def mince_pie():
    poly("16 56 84 56 74 82 26 82", SILVER, r=3)
    line("M28 62L33 79M42 64L44 80M58 64L56 80M72 62L67 79", STEEL.dark)
    cloud(50, 50, 41, 20, STRAW, puffs=14)
    ellipse(50, 49, 29, 12, WINE, shade=0)
    with at(50, 47, scale=(1, 0.55)):
        star(0, 0, 25, CREAM)


def cocoa():
    ring(76, 64, 13, 7, RED)
    cylinder(46, 42, 28, 38, RED, top=CHOCOLATE)
    star(46, 69, 12, WHITE, points=6, inner=0.45, line=0)
    for x, y, colour in ((30, 34, WHITE), (52, 34, WHITE), (41, 36, PINK)):
        rect(x, y, 11, 10, colour, r=3)
    steam(46, 26)


def holly_cupcake():
    cupcake(FOREST, CREAM)
    dots("32 53 46 57 62 54 42 42 60 42", 1.8, RED)
    holly(51, 22, 21)


def toffee_apple():
    ellipse(50, 87, 30, 6, COPPER)
    tube("M50 40V4", 5, SAND)
    with inside(sym("M50 38C74 24 94 56 72 84Q62 91 50 88", RED)):
        path("M10 62q10 10 20 2t20 2t20 -2t20 0V96H10Z", COPPER)
        dots("34 76 46 81 58 75 68 77", 2, CREAM)
    shine("M28 54Q29 44 38 42", 3.4)
    bow(50, 24, 15, GREEN)


def macarons():
    plate(88, 44)
    for x, y, colour in ((29, 76, MINT), (71, 76, LILAC), (38, 52, GOLD), (66, 52, SKY), (51, 28, ROSE)):
        rect(x - 18, y, 36, 11, colour, r=6)
        rect(x - 16, y - 2.5, 32, 5, CREAM)
        path(f"M{x - 18} {y - 2}c0 -14 36 -14 36 0Z", colour)


def pudding():
    plate(84, 44, SKY.light)
    with inside(path("M18 80C6 14 94 14 82 80Q50 90 18 80Z", CHOCOLATE)):
        dots("28 68 42 76 56 68 72 72 64 79", 2.4, WINE.light)
        path("M10 20H90V50q-8 14 -16 2q-6 -6 -10 4q-6 12 -12 0q-5 -8 -10 0q-7 10 -12 -2q-6 -6 -20 2Z", CREAM)
    holly(50, 28, 23)


def yule_log():
    plate(78, 48, GOLD)
    with at(28, 60, -12):
        rect(-14, -20, 78, 40, CHOCOLATE, r=17)
        line("M24 2H54M22 11H46", CHOCOLATE.line, 1.8)
        cloud(32, -16, 28, 8, WHITE, puffs=10)
    ellipse(26, 61, 19, 20, CREAM, line=CHOCOLATE)
    line("M26 61c4 -3 6 4 1 6c-9 2 -12 -9 -4 -13c12 -5 20 8 12 18q-5 5 -12 4", CHOCOLATE, 3.4)
    holly(58, 33, 21)


def ring_cake():
    cake_stand(TEAL, 44)
    for x, y in ((20, 56), (80, 56), (34, 59), (66, 59), (50, 61)):
        ellipse(x, y, 10.5, 20, GINGER)
    icing(50, 40, 35)
    ellipse(50, 39, 12, 4, CHOCOLATE, shade=0)
    for x, y in ((24, 38), (36, 45), (54, 47), (70, 43), (76, 35), (38, 32), (60, 31)):
        circle(x, y, 3.6, RED)


def trifle():
    sym("M50 74H55Q55 88 70 92V95H50", GLASS)
    cloud(50, 29, 33, 14, WHITE, puffs=9)
    with inside(sym("M50 32H84V64Q84 80 50 80", GLASS)):
        for y, colour in ((35, PINK), (45, YELLOW), (55, STRAW), (64, RED)):
            rect(10, y, 80, 20, colour, flat=True)
        dots("28 45 43 45 58 45 73 45", 4.6, WINE)
    shine("M22 39V62")
    for x, y, colour in ((32, 21, NAVY), (68, 21, NAVY), (42, 17, RED), (58, 17, RED), (50, 10, RED)):
        circle(x, y, 6, colour)


def gateau():
    cake_stand(GOLD, 45)
    for y, rx, colour in ((60, 37, RED), (41, 27, FOREST), (24, 17, RED)):
        cylinder(50, y, rx, 15, colour, ry=rx * 0.24)
        with at(50, y, scale=(1, 0.72)):
            icing(0, 0, rx, drips=rx // 5)
    dots("24 76 37 79 50 80 63 79 76 76", 2, GOLD)
    star(50, 12, 12, GOLD)
    sparkles("14 28 86 22")


chain("Oven", [mitt, baking_tray, clay_oven, little_oven, kitchen_range, grand_oven])
chain("quqibing_fangzi", [dough, star_biscuit, gingerbread_man, gingerbread_wall, gingerbread_hut,
                          gingerbread_cottage, gingerbread_manor, gingerbread_castle], 62, 92)
chain("jiaqi_tiandian", [peppermint, candy_cane, mince_pie, cocoa, holly_cupcake, toffee_apple, macarons,
                         pudding, yule_log, ring_cake, trifle, gateau], first=60, last=90)
