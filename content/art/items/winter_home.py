"""The winter season's firs, wreaths, gifts, fires, candles and snowmen."""
from kit import *
from _garnish import bell, holly, holly_leaf, wheel

BAUBLES = (RED, GOLD, SKY, PINK)


def snow_patch(rx=34):
    ellipse(50, 88, rx, 7, WHITE)


def fir_cone():
    with turn(20):
        tube("M50 20V8", 5, BROWN)
        for y, count in ((78, 1), (68, 2), (57, 3), (45, 4), (33, 4), (23, 3)):
            for index in range(count):
                x = 50 + (index - (count - 1) / 2) * 13
                path(f"M{x - 8} {y - 7}h16q1 12 -8 16q-9 -4 -8 -16Z", WOOD.dark)


def fir_sprig():
    for rot, length in ((-8, 56), (88, 56), (40, 80)):
        with at(26, 78, rot):
            needles = "".join(f"M-10 {-y - 10}L0 {-y}L10 {-y - 10}" for y in range(18, length - 6, 8))
            tube(needles + f"M0 -20V{-length}", 4.4, FOREST)
            line(f"M0 0V{12 - length}", BROWN, 3)
    put(fir_cone, 28, 76, 0.4, 20)


def fir(tiers, colour=FOREST, snow=False):
    """Tiers are (top, bottom, half width), lowest first."""
    for top, bottom, half in tiers:
        step = half / 2
        tier = path(f"M50 {top}Q{50 - step} {bottom - 10} {50 - half} {bottom}"
                    + f"q{step / 2} 7 {step} 0" * 4 + f"Q{50 + step} {bottom - 10} 50 {top}Z", colour)
        if snow:
            with inside(tier):
                line(f"M{50 - half} {bottom - 1}" + f"q{step / 2} 7 {step} 0" * 4, WHITE, 8)


def potted_fir():
    rect(46, 54, 8, 16, BROWN)
    fir(((26, 58, 26), (10, 38, 18)), GREEN)
    poly("34 68 66 68 62 90 38 90", RED, r=3)
    rect(31, 66, 38, 7, RED)


def snowy_fir():
    snow_patch()
    rect(44, 72, 12, 17, BROWN)
    fir(((36, 72, 34), (20, 51, 26), (4, 31, 17)), snow=True)


def baubles(points, r=4.2):
    for index, (x, y) in enumerate(points):
        circle(x, y, r, BAUBLES[index % 4])


def trimmed_fir():
    rect(39, 78, 22, 15, WOOD)
    fir(((38, 76, 36), (22, 55, 28), (8, 35, 18)))
    tube("M34 46Q52 54 64 40M26 68Q54 76 70 60", 2.6, CREAM)
    baubles(((46, 29), (64, 53), (42, 60), (72, 72), (30, 75)))
    bow(50, 11, 11)


def grand_fir():
    glow(50, 44, 50)
    fir(((46, 82, 42), (32, 64, 34), (20, 47, 26), (10, 31, 16)))
    tube("M38 38Q52 44 61 33M30 55Q54 62 68 48M22 73Q56 80 76 64", 3.2, GOLD)
    baubles(((48, 28), (66, 44), (44, 49), (72, 60), (36, 66), (56, 67), (80, 78), (20, 80)))
    star(50, 8, 12, GOLD)
    put(gift, 30, 86, 0.3)
    put(gift, 68, 87, 0.28, colour=BLUE, ribbon=WHITE)
    sparkles("14 34 86 26")


def single_holly_leaf():
    tube("M22 82L32 70", 4, BROWN)
    holly_leaf(30, 72, 76, 42, GREEN)


def holly_sprig():
    holly_leaf(50, 58, 48, 0, GREEN)
    holly(50, 62, 46)


def twig_ring():
    for rot in (0, 60, 120):
        with turn(rot):
            ring(50, 50, 33, 5, (BROWN, WOOD, WOOD.dark)[rot // 60], ry=27)
    holly(64, 76, 19)


def greenery(colour=FOREST):
    ring(50, 50, 29, 15, Colour(colour).dark)
    for index in around(50, 50, 12):
        leaf(-10, -31, 25, 62, colour)
        leaf(-8, -27, 20, 112, Colour(colour).mix(LIME, 0.3 + index % 2 * 0.2))


def evergreen_wreath():
    greenery()
    for _ in around(50, 50, 6):
        circle(0, -31, 3, WHITE)


def ribbon_wreath():
    greenery()
    for _ in around(50, 50, 7):
        circle(0, -31, 4.4, RED)
    bow(50, 78, 25)


def bell_wreath():
    greenery(TEAL.dark)
    for index in around(50, 50, 8, 22):
        if index % 2:
            star(0, -32, 8.5, GOLD)
        else:
            circle(0, -32, 6, RED)
    bell(47, 28, 15, rot=20)
    bell(53, 28, 15, rot=-20)
    bow(50, 19, 25, GOLD)
    flower(50, 82, 14, RED, 7)
    sparkles("8 12 92 88")


def fir_gift():
    gift(FOREST, RED)
    for x in (31, 69):
        poly([(x, 57), (x + 8, 80), (x - 8, 80)], CREAM, line=0)


def snow_gift():
    cylinder(50, 50, 32, 30, SKY)
    cylinder(50, 38, 35, 11, WHITE)
    bow(50, 31, 22, BLUE)
    for x, y in ((29, 71), (50, 76), (71, 71)):
        star(x, y, 8, WHITE, points=6, inner=0.4, line=0)


def stocking(colour=RED):
    with inside(path("M40 30H72V68Q72 80 58 85L36 92C16 94 14 74 28 70L40 64Z", colour)):
        dots("20 84 74 78", 13, CREAM)
        line("M38 52" + "l4.5 -5l4.5 5" * 4, CREAM, 2.4)
    rect(35, 24, 42, 15, WHITE, r=6)


def stuffed_stocking():
    put(gift, 46, 16, 0.34, -14, colour=TEAL)
    tube("M64 28V8c0 -10 14 -10 14 0", 5, WHITE)
    line("M62 19l4 -2M62 10l4 -2M71 -1v3", RED, 3)
    stocking()


def awning(x, y, w, h, colour, stripes):
    width = w / stripes
    for index in range(stripes):
        path(f"M{x + index * width} {y}h{width}v{h}q{-width / 2} {width * 0.8} {-width} 0Z",
             WHITE if index % 2 else colour, shade=0.4, line=Colour(colour).line)


def gift_barrow():
    put(gift, 62, 42, 0.44, 8, colour=BLUE, ribbon=WHITE)
    put(gift, 34, 36, 0.58, -6)
    tube("M76 60L96 50M70 70L74 88", 4.5, WOOD)
    poly("10 54 82 54 76 74 16 74", FOREST, r=3)
    wheel(34, 77, 13, RED)


def gift_stall():
    tube("M17 28V64M83 28V64", 5, WOOD)
    for x, colour in ((31, TEAL), (50, PURPLE), (69, RED)):
        put(gift, x, 53, 0.3, colour=colour)
    rect(13, 64, 74, 27, WOOD)
    rect(9, 62, 82, 6, WOOD.light)
    holly(50, 80, 19)
    awning(8, 14, 84, 16, RED, 7)
    rect(6, 8, 88, 9, WHITE, r=4.5)


def gift_shop():
    rect(68, 10, 11, 20, BRICK)
    rect(12, 36, 76, 56, TEAL)
    poly("22 18 78 18 96 42 4 42", WHITE, r=4)
    circle(50, 22, 18, GOLD)
    put(gift, 50, 21, 0.31, ribbon=CREAM)
    rect(18, 58, 38, 26, YELLOW.light, line=BROWN)
    for x, colour in ((28, PURPLE), (46, FOREST)):
        put(gift, x, 74, 0.23, colour=colour)
    rect(63, 58, 19, 34, RED)
    ring(72.5, 70, 5, 3, GREEN)
    awning(9, 44, 82, 9, RED, 9)
    sparkles("8 16 94 12")


def kindling():
    for ends, colour in (("M16 70L84 44", BROWN), ("M14 56L86 60", WOOD.dark), ("M20 82L80 32", WOOD)):
        tube(ends, 9, colour)
    tube("M70 41L68 26", 4.5, WOOD)
    tube("M44 46Q54 56 54 70", 5, RED)


def fire(x, y, r):
    with at(x, y, scale=r / 20):
        tube("M-22 17L22 8M22 17L-22 8", 8, BROWN)
        path("M0 12C-24 12 -22 -8 -14 -20Q-12 -12 -8 -11Q-10 -28 3 -38Q2 -24 10 -16Q14 -18 15 -24"
             "C26 -4 22 12 0 12Z", ORANGE, to=RED, shade=0)
        drop(0, 1, 9.5, YELLOW, flat=True)


def little_fire():
    fire(50, 60, 26)
    for x in (22, 40, 60, 78):
        ellipse(x, 87 - abs(x - 50) * 0.1, 10, 6, STONE)


def fire_basket():
    fire(50, 44, 22)
    tube("M40 74L28 92M60 74L72 92", 5, CHARCOAL)
    path("M22 54H78Q74 76 50 76T22 54Z", ORANGE, flat=True)
    tube("M20 52Q24 76 50 76T80 52ZM36 52Q38 70 44 76M64 52Q62 70 56 76M50 52V76", 4.4, CHARCOAL)


def iron_stove():
    tube("M50 34V14Q50 6 60 6H70", 11, IRON)
    tube("M34 80L28 93M66 80L72 93", 6, CHARCOAL)
    ellipse(50, 58, 29, 27, IRON)
    rect(26, 29, 48, 8, CHARCOAL)
    rect(28, 79, 44, 6, CHARCOAL)
    rect(34, 45, 32, 28, INK, r=9, line=BRASS)
    fire(50, 64, 9)


def hearth(wall, shelf):
    with inside(rect(14, 36, 72, 52, wall)):
        line("M14 48H86M14 61H86M14 74H86M24 48V61M76 48V61M22 74V88M78 74V88M38 36V48M62 36V48",
             Colour(wall).deep, 1.3)
    path("M30 88V66a20 17 0 0 1 40 0V88Z", INK, shade=0)
    fire(50, 77, 12)
    rect(8, 29, 84, 9, shelf)
    rect(9, 86, 82, 7, STONE)


def brick_fireplace():
    rect(30, 12, 40, 19, BRICK)
    line("M31 21H69M44 13V21M56 21V29", BRICK.deep, 1.3)
    hearth(BRICK, WOOD)


def festive_hearth():
    hearth(MARBLE, GOLD)
    for x in (17, 83):
        candle(x, 29, 8, 13, RED)
    put(ribbon_wreath, 50, 13, 0.38)
    tube("M10 38Q30 50 50 38Q70 50 90 38", 6, FOREST)
    put(stocking, 16, 56, 0.42)
    put(stocking, 84, 56, 0.42, flip=True, colour=BLUE)
    bow(50, 39, 11)


def candle(x, bottom, width, height, colour=CREAM):
    top, r = bottom - height, min(8, max(3.6, width * 0.36))
    glow(x, top - r * 1.6, r * 3)
    rect(x - width / 2, top, width, height, colour)
    if width > 12:
        with at(x, top, scale=width / 20):
            path("M-10 0H10V7q-2.5 4 -5 0q-2.5 -4 -5 0v4q-2.5 4 -5 0V5q-2.5 -2 -5 1Z",
                 Colour(colour).light, line=0.6)
    line(f"M{x} {top}v-3", INK, 1.4)
    flame(x, top - r - 2, r)


def tealight():
    cylinder(50, 62, 28, 15, SILVER, top=CREAM)
    line("M50 62V54", INK, 2)
    flame(50, 47, 9)


def pillar_candle():
    ellipse(50, 86, 26, 6, RED.light)
    candle(50, 88, 32, 48, RED)


def chamber_candle():
    ring(78, 72, 9, 4, BRASS)
    ellipse(48, 83, 32, 8, BRASS)
    candle(48, 70, 15, 38)
    sym("M48 66H60L54 74V82H48", BRASS, axis=48)


def holly_candles():
    ellipse(50, 85, 38, 8, GOLD)
    candle(38, 82, 22, 54, WHITE)
    candle(63, 84, 22, 36, RED)
    holly(48, 82, 30)


def winter_lantern():
    ring(50, 9, 7, 3, GOLD)
    poly("24 34 76 34 71 84 29 84", YELLOW.light, to=GOLD, shade=0)
    candle(50, 84, 16, 20, WHITE)
    tube("M25 34L30 84M75 34L70 84", 5, FOREST)
    poly("42 14 58 14 84 36 16 36", FOREST, r=3)
    path("M41 13H59L74 26q-6 6 -12 1q-6 6 -12 0q-6 6 -12 0q-6 5 -12 -1Z", WHITE)
    rect(22, 82, 56, 9, FOREST)
    bow(50, 38, 11)


def candelabra():
    tube("M14 50C14 78 86 78 86 50M32 44C32 64 68 64 68 44", 4.5, GOLD)
    sym("M50 38H53V74Q60 78 54 83Q58 88 69 90V95H50", GOLD)
    for x, y in ((14, 50), (32, 44), (50, 38), (68, 44), (86, 50)):
        candle(x, y, 8, 20, RED)
        path(f"M{x - 7.5} {y}h15q-7.5 9 -15 0Z", GOLD)


def candle_carousel():
    glow(50, 50, 48)
    tube("M50 12V84M30 84L42 28M70 84L58 28", 3.6, GOLD)
    with at(50, 17, scale=(1, 0.3)):
        for index in around(0, 0, 8, 22):
            poly("0 0 -13 -44 13 -44", (RED, CREAM)[index % 2])
    star(50, 8, 9, GOLD)
    cylinder(50, 54, 23, 4, RED)
    star(50, 43, 9, YELLOW)
    cylinder(50, 84, 44, 6, RED, top=GOLD, ry=7)
    put(snowy_fir, 50, 74, 0.28)
    for x, y, height in ((12, 85, 28), (88, 85, 28), (28, 89, 16), (72, 89, 16)):
        candle(x, y, 8, height, WHITE)
    sparkles("8 36 92 34")


def gnome(hat=STEEL, coat=FOREST):
    for x in (38, 62):
        ellipse(x, 89, 10, 5, BROWN)
    ellipse(50, 70, 25, 19, coat)
    sym("M50 50H68Q72 72 50 86", WHITE)
    path("M24 56C32 36 36 8 58 6Q72 6 76 20Q66 14 63 22Q66 40 76 56Q50 46 24 56Z", hat)
    circle(77, 22, 5, WHITE)
    ellipse(50, 55, 8, 6.5, SKIN)


def gift_gnome():
    put(gift, 82, 72, 0.44, 8, colour=TEAL)
    gnome(RED, BLUE)
    line("M34 42" + "l4 -5l4 5" * 4, WHITE, 2.4)
    star(49, 24, 5.5, GOLD)
    put(gift, 22, 76, 0.36, -10, colour=GOLD, ribbon=RED)
    sparkles("18 24 90 42")


def snow(x, y, r):
    circle(x, y, r, WHITE, to=SKY.light.light, line=BLUE.mix(IRON))


def snowball():
    snow(50, 50, 32)
    line("M56 64q6 -1 9 -7M34 52q2 5 6 6M54 34q5 0 8 4", SKY, 2)


def snowball_pile():
    for x, y in ((50, 28), (36, 50), (64, 50), (22, 73), (78, 73), (50, 74)):
        snow(x, y, 15)


def snowman_face(y):
    dots([(43, y - 3), (57, y - 3)], 2.2)
    dots([(43, y + 8), (48, y + 10), (53, y + 10), (58, y + 8)], 1.1)
    poly([(49, y - 1), (66, y + 3), (49, y + 5)], ORANGE)


def little_snowman():
    for _ in mirrored():
        tube("M68 62L86 48M80 53L88 57", 3, BROWN)
    snow(50, 68, 23)
    snow(50, 36, 18)
    snowman_face(35)
    dots("50 64 50 75", 2.4)


def dapper_snowman():
    tube("M82 92V52", 3, WOOD)
    poly("78 54 86 54 92 32 72 32", STRAW)
    tube("M66 60L82 66M34 60L16 50", 3, BROWN)
    snow(50, 73, 24)
    snow(50, 38, 18)
    snowman_face(37)
    tube("M35 52Q50 60 65 52M39 56L36 73", 7, RED)
    dots("53 69 53 80", 2.6)
    rect(37, 3, 26, 21, CHARCOAL)
    rect(37, 16, 26, 6, RED, r=0.5)
    rect(28, 21, 44, 5.5, CHARCOAL)


def snow_globe():
    with inside(circle(50, 43, 39, BLUE, to=SKY)):
        ellipse(50, 78, 40, 14, WHITE)
        put(snowy_fir, 72, 50, 0.42)
        put(dapper_snowman, 43, 45, 0.58)
        dots("22 34 28 56 62 16 72 24 30 20", 1.8, WHITE)
    shine("M17 40Q18 24 30 15", 3)
    poly("25 75 75 75 84 94 16 94", RED, r=3)
    tube("M25 76H75M17 93H83", 4, GOLD)
    star(50, 85, 6, GOLD)
    sparkles("8 12 94 66")


chain("shengdanjie_shu", [fir_cone, fir_sprig, potted_fir, snowy_fir, trimmed_fir, grand_fir], 60, 92)
chain("huaquan", [single_holly_leaf, holly_sprig, twig_ring, evergreen_wreath, ribbon_wreath,
                  bell_wreath], first=60)
chain("liwuhe_shu", [fir_gift])
chain("liwuhe_xue", [snow_gift])
chain("liwuhe_wazi", [stuffed_stocking])
chain("liwu_dianpu", [gift_barrow, gift_stall, gift_shop], first=76)
chain("bilu", [kindling, little_fire, fire_basket, iron_stove, brick_fireplace, festive_hearth])
chain("lazhu", [tealight, pillar_candle, chamber_candle, holly_candles, winter_lantern, candelabra,
                candle_carousel], first=56)
chain("Gnome", [gnome, gift_gnome], first=74)
chain("xueqiu", [snowball, snowball_pile, little_snowman, dapper_snowman, snow_globe], first=54)
