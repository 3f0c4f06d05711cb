"""The trip to the city: what to wear, what to write and where to go on a date."""
from kit import *


def skirt():
    path("M34 30H66Q80 50 88 72Q78 82 68 77Q50 88 32 77Q22 82 12 72Q20 50 34 30Z", TEAL)
    line("M42 38L32 76M58 38L68 76M50 40V80", TEAL.deep)
    rect(32, 24, 36, 10, CREAM)


def summer_dress():
    tube("M40 26V10M60 26V10", 4, YELLOW)
    with inside(sym("M50 27Q58 18 66 25L61 46Q78 64 82 84Q68 92 50 92", YELLOW)):
        dots("36 66 52 62 66 70 28 80 44 78 60 84 74 82 44 33 57 34", 3, WHITE)
    rect(37, 43, 26, 6, CORAL)
    bow(50, 46, 12, CORAL)


def gown():
    sym("M50 36H58C80 46 88 70 92 88Q74 96 50 96", LILAC)
    for _ in mirrored():
        path("M50 38H42C20 46 14 66 10 80Q44 78 50 38Z", PURPLE)
        ellipse(34, 16, 7, 6, LILAC)
    sym("M50 18Q58 9 65 15L58 39H50", PURPLE)
    tube("M41 39H59", 4.5, GOLD)
    gem(50, 40, 5, ROSE)
    dots("30 87 43 89 57 89 70 87", 2, WHITE)
    sparkles("14 30 86 26")


def trainer():
    path("M10 36Q24 48 38 32L46 30Q58 50 78 52Q92 56 92 70H8Z", BLUE)
    path("M72 52Q92 54 92 70H66Q66 58 72 52Z", WHITE)
    line("M47 38l-7 5M54 45l-7 5M62 50l-6 5", WHITE, 3)
    dot(24, 56, 5, WHITE)
    rect(6, 66, 88, 11, WHITE, r=5)


def brogue():
    poly("8 66 94 66 92 74 44 74 32 70 32 78 9 78", SOIL)
    with inside(path("M10 38Q26 46 42 34Q56 50 78 52Q96 56 94 68H8Z", COPPER)):
        path("M30 44L42 32L70 50Q58 56 66 70H34Z", CREAM, line=0.7)
        dots("73 56 71 61 73 66 80 60 26 50 28 56 28 62", 1.3, SOIL)
    line("M46 41l-6 5M53 46l-6 5", SOIL, 2.6)


def dress_boot():
    poly("14 76 90 76 88 84 50 84 38 80 38 89 15 89", BROWN)
    path("M18 20H52Q50 52 72 58Q92 62 90 78H14Q12 60 18 48Z", CHARCOAL)
    path("M17 18H53Q52 46 60 54Q48 66 15 58Z", WHITE)
    dots("42 28 43 39 46 50", 3, GOLD.dark)
    shine("M68 64Q78 65 82 70")


def dress_boots():
    put(dress_boot, 62, 42, 0.9)
    put(dress_boot, 42, 56, 0.9)
    sparkles("86 24 8 18")


def slipper():
    with turn(-38):
        ellipse(50, 40, 18, 34, LILAC)
        ellipse(50, 38, 12, 26, CREAM, shade=0, line=0.5)
        path("M28 52H72Q76 94 50 94Q24 94 28 52Z", LILAC)
        cloud(50, 52, 26, 9, WHITE, puffs=10)
        cloud(50, 74, 10, 10, PINK)


def ballet_flat():
    with turn(10):
        path("M10 42Q40 42 66 48L50 64H14Z", CREAM)
        path("M10 42Q30 62 64 48Q90 50 94 64Q90 72 60 72H16Q4 66 10 42Z", TEAL)
        line("M15 72H78", BROWN, 3)
        bow(68, 48, 14, GOLD)


def high_heel(colour=RED):
    poly("13 42 29 48 24 86 18 86", colour.dark)
    path("M20 16Q30 44 54 62Q62 66 70 62Q88 68 94 82Q74 88 52 84C42 78 40 56 14 48Q6 32 20 16Z", colour)
    shine("M18 28Q16 38 22 42M68 70L80 75")


def tall_boot():
    rect(28, 72, 11, 21, SOIL)
    path("M24 10H58Q58 40 54 58Q60 74 78 80Q88 86 84 93H58Q46 80 27 77Q24 68 30 58Q22 34 24 10Z", WINE)
    rect(21, 7, 40, 13, CREAM, r=6)
    tube("M30 60H54", 5, SOIL)
    rect(38, 55, 9, 10, GOLD)
    shine("M32 27L35 48")


def crystal_slipper():
    rect(2, 80, 96, 16, PURPLE, r=8)
    glow(50, 50, 44, "#ffffff")
    high_heel(SKY.light)
    flower(70, 62, 12, GOLD, 6, ROSE)
    sparkles("52 26 84 40 36 68", 8)


def coffee():
    with inside(poly("27 28 73 28 66 90 34 90", WHITE, r=3)):
        rect(20, 46, 60, 27, WOOD, r=0)
    heart(50, 59, 8, WINE, line=0)
    rect(31, 15, 38, 10, SOIL)
    rect(23, 22, 54, 9, SOIL, r=4)


def tickets():
    for x, y, rot, colour in ((48, 40, -24, GOLD), (52, 60, 6, CORAL)):
        with at(x, y, rot):
            path("M-38 -18H38V-6A6 6 0 0 0 38 6V18H-38V6A6 6 0 0 0 -38 -6Z", colour)
            dots("18 -12 18 -4 18 4 18 12", 1.5, colour.line)
            star(-8, 0, 12, CREAM, line=0.5)


def popcorn():
    for x, y in ((50, 18), (35, 26), (65, 25), (27, 38), (73, 38), (43, 36), (58, 37)):
        cloud(x, y, 11, 10, YELLOW.light, puffs=5)
    with inside(poly("21 43 79 43 70 92 30 92", WHITE)):
        line("M29 40L36 94M50 40V94M71 40L64 94", RED, 9)


def single_rose():
    with turn(28):
        tube("M50 40V98", 4, FOREST)
        leaf(50, 70, 24, 55)
        leaf(50, 62, 22, -55)
        rose(50, 26, 21)


def chocolates():
    heart(50, 57, 42, WINE)
    heart(50, 50, 42, RED)
    heart(50, 50, 35, GOLD.light, shade=0)
    for x, y, colour in ((31, 37, SOIL), (69, 37, BROWN), (41, 53, WHITE), (60, 53, SOIL),
                         (50, 69, BROWN)):
        circle(x, y, 8, colour)
        line(f"M{x - 4} {y}q2 -4 4 0t4 0", PINK, 1.6)


def teddy():
    ellipse(50, 68, 22, 22, WOOD)
    for _ in mirrored():
        circle(31, 16, 9, WOOD)
        dot(31, 16, 4.5, SAND)
        circle(27, 83, 11, WOOD)
        dot(27, 83, 5.5, SAND)
    ellipse(50, 33, 24, 21, WOOD)
    ellipse(50, 40, 10, 8, CREAM, line=0)
    dots("40 30 60 30 50 37", 2.8)
    heart(50, 66, 15, RED)
    for _ in mirrored():
        ellipse(30, 62, 10, 7, WOOD, rot=25)


def bouquet():
    with turn(16):
        poly("50 72 36 98 64 98", LILAC)
        poly("8 34 50 10 92 34 50 84", CREAM, r=4)
        for rot in (-62, -22, 22, 62):
            leaf(50, 44, 44, rot, FOREST, 0.22)
        for x, y, colour in ((39, 22, PINK), (61, 22, RED), (28, 39, RED), (72, 39, PINK),
                             (50, 40, ROSE)):
            rose(x, y, 13, colour)
        poly("14 42 50 56 86 42 54 82 46 82", LILAC)
        bow(50, 76, 16, GOLD)


def flute():
    with inside(sym("M50 10H62C66 44 60 54 52.5 60V84L64 88V92H50", GLASS, shade=0)):
        rect(30, 22, 40, 34, GOLD, flat=True)
        dots("47 30 54 37 48 45", 1.8, WHITE)


def toast():
    put(flute, 30, 56, 1, 13)
    put(flute, 70, 56, 1, -13)
    heart(50, 8, 8, ROSE)


def dinner():
    rect(46, 70, 8, 20, BROWN)
    rect(30, 88, 40, 6, BROWN)
    with inside(path("M6 56H94L96 78Q84 84 73 78Q50 86 27 78Q16 84 4 78Z", WHITE)):
        line("M18 50V90M39 50V90M61 50V90M82 50V90M0 72H100", RED, 8, 0.6)
    ellipse(50, 56, 44, 9, WHITE)
    circle(34, 30, 3.5, GOLD)
    path("M14 55Q14 32 34 32Q54 32 54 55Z", SILVER)
    tube("M11 55H57", 3.5, GOLD)
    for x, top in ((66, 22), (81, 30)):
        rect(x - 3.5, top, 7, 54 - top, RED)
        rect(x - 6, 51, 12, 6, GOLD)
        flame(x, top - 6, 4.5)


def ring_box():
    rect(20, 12, 60, 52, NAVY, r=12)
    rect(27, 19, 46, 42, PINK.light, r=8, shade=0)
    ring(50, 54, 13, 5, GOLD)
    gem(50, 32, 14, SKY.light)
    rect(16, 62, 68, 28, NAVY, r=8)
    tube("M18 64H82", 5, GOLD)
    sparkles("12 24 88 20 68 42")


def wedding_cake():
    ellipse(50, 88, 45, 8, GOLD)
    for y, rx in ((66, 36), (46, 26), (28, 16)):
        with inside(cylinder(50, y, rx, 18, WHITE, ry=rx * 0.18)):
            line(f"M{50 - rx} {y + 17}q{rx} {rx * 0.36} {2 * rx} 0", PINK, 6)
    for x, y in ((22, 66), (76, 68), (68, 47), (34, 48), (48, 72)):
        rose(x, y, 6.5, ROSE)
    heart(50, 17, 10, GOLD)
    sparkles("16 30 84 24")


def note():
    with turn(-10):
        poly("22 22 78 22 78 62 62 78 22 78", YELLOW.light)
        poly("62 62 78 62 62 78", YELLOW)
        heart(47, 46, 13, ROSE, line=0)


def postcard():
    with turn(8):
        rect(8, 22, 84, 58, WHITE)
        with inside(rect(14, 28, 44, 46, SKY, shade=0, line=0.5)):
            dot(48, 38, 6, YELLOW)
            poly("14 76 14 50 25 50 25 38 35 38 35 56 45 56 45 50 58 50 58 76", NAVY, r=0, flat=True)
        rect(72, 28, 14, 16, CORAL, r=1, line=0.6)
        line("M64 55H85M64 63H85M64 71H78", STEEL, 2.2)


def envelope(colour=PINK.light):
    rect(10, 24, 80, 54, colour, r=4)
    line("M13 75L40 50M87 75L60 50", colour.deep)
    poly("11 25 89 25 50 60", colour, r=4)


def love_letter():
    with turn(-10):
        envelope()
        heart(50, 55, 13, RED)


def letter_bundle():
    for y, rot, colour in ((34, -16, SKY.light), (44, 9, PINK), (60, -3, CREAM)):
        put(envelope, 50, y, 0.95, rot, colour=colour)
    tube("M50 35L52 85M13 62L87 58", 7, RED)
    bow(51, 58, 23)
    sparkles("92 20 8 84")


chain("chengshi_qunzi", [skirt, summer_dress, gown], first=62)
chain("chengshi_nanxie", [trainer, brogue, dress_boots])
chain("chengshi_nüxie", [slipper, ballet_flat, high_heel, tall_boot, crystal_slipper])
chain("chengshi_yuehui", [coffee, tickets, popcorn, single_rose, chocolates, teddy, bouquet, toast,
                          dinner, ring_box, wedding_cake], first=62)
chain("chengshi_xin", [note, postcard, love_letter, letter_bundle], first=56)
