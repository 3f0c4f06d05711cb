"""Tiles, bricks and statues."""
from kit import *

BRONZE = Colour("#c98a45")
GRANITE = Colour("#aeb4bd")


def clay_tile():
    with turn(-12):
        rect(22, 25, 58, 58, CLAY.deep, r=5, shade=0)
        rect(20, 20, 58, 58, CLAY, r=5)
        poly("49 31 67 49 49 67 31 49", SAND, r=3, shade=0, line=0.6)


def glazed_tile():
    rect(22, 25, 60, 60, CLAY, r=3, shade=0)
    with inside(rect(20, 20, 60, 60, SKY, r=3)):
        dots("20 20 80 20 20 80 80 80", 15, BLUE.dark)
    flower(50, 50, 23, WHITE, petals=4, centre=YELLOW)


def glazed_tiles():
    put(glazed_tile, 66, 40, 0.9, 16)
    put(glazed_tile, 40, 56, 0.95, -10)


def sun_mosaic():
    rect(8, 8, 84, 84, GOLD, r=6)
    for row in range(5):
        for column in range(5):
            colour = (TEAL, BLUE, SKY)[(row + column) % 3]
            rect(13.5 + column * 15, 13.5 + row * 15, 13, 13, colour, r=2, line=0.6)
    star(50, 50, 33, ORANGE, points=8, inner=0.6)
    circle(50, 50, 16, YELLOW)
    line("M43 54Q50 61 57 54", ORANGE.line, 1.8)
    dots("44 47 56 47", 1.9, ORANGE.line)
    sparkles("90 10 10 86")


def half_brick():
    poly("20 48 34 34 70 34 64 41 68 44 56 48", BRICK.light, shade=0, line=BRICK.line)
    poly("56 48 70 34 74 50 68 56 72 62 58 76", BRICK.dark, shade=0)
    poly("20 48 56 48 52 57 60 64 58 76 20 76", BRICK)
    poly("74 78 79 69 87 77", BRICK)


def brick(x=10, y=48, w=64, h=26, depth=24):
    block(x, y, w, h, depth, BRICK)
    for share in (0.22, 0.5, 0.78):
        ellipse(x + w * share + depth * 0.4, y - depth * 0.31, w * 0.085, depth * 0.12,
                BRICK.deep, flat=True)


def brick_stack():
    for x, y in ((4, 68), (42, 68), (8, 49), (44, 49), (24, 30)):
        brick(x, y, 36, 18, 16)


def brickwork(outline):
    with inside(outline):
        rect(0, 0, 100, 100, CREAM.dark, flat=True)
        for row in range(9):
            for column in range(6):
                colour = BRICK.mix(ORANGE, (row * 2 + column * 3) % 4 * 0.11)
                rect(column * 20 - 9 - row % 2 * 10, row * 11 + 3, 18, 9.4, colour, r=2, line=0)


def garden_wall():
    brickwork(rect(10, 44, 80, 46, BRICK))
    rect(6, 36, 88, 10, STONE.light, r=3)
    line("M35 37V45M65 37V45", STONE.deep, 1.3)
    for rot in (-36, 0, 36):
        leaf(22, 91, 16, rot, width=0.2)


def gate_pillar():
    brickwork(rect(8, 66, 84, 24, BRICK))
    rect(5, 61, 90, 7, STONE.light)
    brickwork(rect(32, 34, 36, 52, BRICK))
    rect(28, 83, 44, 9, STONE.light)
    poly("42 29 46 20 54 20 58 29", STONE.light)
    circle(50, 13, 10, STONE.light)
    rect(26, 28, 48, 9, STONE.light)


def brick_arch():
    tube("M40 90V42M50 90V38M60 90V42M30 56H70M30 80H70", 2.4, GOLD)
    brickwork(path("M10 90V48A40 40 0 0 1 90 48V90H69V48A19 19 0 0 0 31 48V90Z", BRICK))
    for _ in mirrored():
        rect(7, 85, 27, 8, STONE.light)
        rect(7, 47, 27, 6, STONE.light)
    poly("41 5 59 5 55 32 45 32", STONE.light)
    for index, (x, y) in enumerate(((14, 80), (20, 70), (12, 46), (17, 36), (24, 27), (30, 20))):
        leaf(x, y, 14, -50 + index % 2 * 100, width=0.45)
    flower(20, 30, 6, PINK)
    sparkles("88 14 94 70")


def pebble():
    blob("14 76 22 40 58 28 88 48 84 80", GRANITE)
    dots("58 58 66 52 42 64", 1.6, GRANITE.deep)


def stone_pile():
    ellipse(50, 76, 34, 14, GRANITE.dark)
    ellipse(48, 54, 25, 12, STONE, rot=-6)
    ellipse(52, 35, 16, 10, GRANITE, rot=8)


def marble_block():
    with inside(block(16, 38, 52, 50, 22, MARBLE)):
        line("M14 54L30 60L38 56L50 72L70 76M38 56L44 40M30 88L36 76L50 72", STEEL, 1.4)


def chiselled_block():
    poly("22 64 28 52 38 48 32 34 38 18 54 14 64 24 62 46 74 54 78 64", MARBLE, r=1)
    line("M40 24L50 34L44 48M50 34L60 30", STONE, 1.4)
    rect(18, 62, 64, 28, MARBLE)
    with at(63, 40, 55):
        poly("-3 0 3 0 2.5 -16 -2.5 -16", STEEL, r=0.5)
        rect(-5, -36, 10, 21, WOOD, r=4)
    poly("8 90 12 81 20 90", MARBLE)
    poly("76 91 84 82 91 91", MARBLE)


def plinth():
    with inside(rect(32, 30, 36, 48, MARBLE)):
        line("M41 38V70M50 38V70M59 38V70", STONE, 2.4)
    rect(27, 74, 46, 8, MARBLE, r=4)
    rect(21, 81, 58, 9, MARBLE)
    rect(28, 25, 44, 9, MARBLE)
    for _ in mirrored():
        circle(28, 32, 7, MARBLE)
        dot(28, 32, 2.4, STONE.dark)
    rect(20, 18, 60, 8, MARBLE)


def base(colour, trim=None):
    rect(30, 76, 40, 13, colour, r=1)
    rect(24, 87, 52, 8, trim or colour)
    rect(24, 72, 52, 6, trim or colour)


def stone_globe():
    base(GRANITE)
    sym("M50 56H57Q56 66 64 72H50", GRANITE)
    with inside(circle(50, 35, 25, GRANITE)):
        line("M24 34Q50 46 76 34M50 10Q32 36 50 60M50 10Q68 36 50 60", GRANITE.deep, 1.4, 0.7)


def stone_frog():
    moss = GRANITE.mix(GREEN, 0.3)
    base(GRANITE)
    for _ in mirrored():
        ellipse(27, 59, 10, 14, moss, rot=-24)
    ellipse(50, 54, 21, 19, moss)
    with union(moss):
        ellipse(50, 36, 26, 15)
        circle(36, 23, 9)
        circle(64, 23, 9)
    for _ in mirrored():
        tube("M40 56V68", 6, moss)
        cloud(38, 70, 8, 3.6, moss, puffs=5)
        dot(36, 23, 5.4, moss.light)
        dot(36, 23, 3, moss.line)
    line("M35 38Q50 48 65 38", moss.line, 1.8)


def stone_owl():
    stone = STONE.mix(SAND, 0.4)
    base(GRANITE)
    sym("M50 14Q62 14 73 6Q76 16 73 24C82 50 74 73 50 73", stone)
    for _ in mirrored():
        path("M27 38Q40 48 33 68Q18 58 27 38Z", stone.dark)
        circle(39, 29, 10, stone.light, line=0.7)
        dot(40, 29, 4.2, stone.line)
        ellipse(42, 72, 6, 3, stone.dark)
    poly("45 35 55 35 50 45", stone.deep)
    line("M41 51q3 4 6 0M53 51q3 4 6 0M47 59q3 4 6 0", stone.deep, 1.5)


def marble_cat():
    base(MARBLE)
    tube("M62 68C86 68 72 48 82 40", 6.5, MARBLE)
    sym("M50 34H60C68 46 74 66 64 72H50", MARBLE)
    line("M50 56V71M42 58V71M58 58V71", STONE.deep, 1.4)
    tube("M39 40Q50 46 61 40", 3.4, GOLD)
    sym("M50 11L57 12L69 2L69 20C74 34 62 40 50 40", MARBLE)
    for _ in mirrored():
        line("M38 24q4 4 8 0M38 31L26 30M38 33L28 36M50 31q-2 5 -5 2", STONE.line, 1.3)
    dot(50, 30, 1.8, STONE.line)


def founders_bust():
    base(NAVY, MARBLE)
    rect(43, 62, 14, 10, MARBLE)
    sym("M50 42H58Q80 44 80 52Q72 67 50 67", MARBLE)
    line("M38 46L50 64L62 46", STONE.deep, 1.5)
    for _ in mirrored():
        cloud(34, 27, 6, 9, MARBLE, puffs=6)
    ellipse(50, 26, 15, 19, MARBLE)
    for _ in mirrored():
        path("M50 32Q43 28 40 33Q36 35 33 31Q34 42 50 36Z", STONE.light)
        dot(44, 24, 1.6, STONE.line)
        for x, y, rot in ((35, 20, -15), (37, 15, 20), (41, 12, 55)):
            leaf(x, y, 10, rot, GOLD)
    ellipse(50, 29, 3, 3.6, MARBLE, line=0.7)
    bow(50, 49, 7, MARBLE)


def marble_swan():
    base(NAVY, GOLD)
    path("M50 50Q50 24 74 10Q78 34 66 54Z", MARBLE.dark)
    poly("24 13 10 22 25 21", GOLD)
    path("M22 17C22 2 46 2 44 22C43 32 34 40 36 48Q60 54 90 42Q86 72 52 72C18 72 20 50 27 38"
         "C33 28 38 22 33 20Q28 24 22 21Z", WHITE)
    path("M42 58Q46 34 88 22Q88 33 80 37Q84 44 74 49Q74 66 50 65Z", WHITE)
    line("M56 52Q66 42 78 37M58 58L72 50", STEEL, 1.4)
    dot(30, 13, 1.6, CHARCOAL)


def bronze_stag():
    with at(50, 72, scale=(1.3, 1), origin=(50, 72)):
        base(NAVY, GOLD)
    tube("M44 50L46 70M66 50L64 70", 4.5, BRONZE.dark)
    tube("M38 48L27 54L30 63M72 48L77 59L75 70", 5, BRONZE)
    for _ in mirrored(34):
        tube("M31 16Q20 10 20 -6M25 11L14 7M22 4L28 -4", 2.8, GOLD)
    leaf(38, 20, 12, 65, BRONZE)
    path("M28 15Q38 12 40 22Q42 34 52 35H68Q76 34 82 28Q83 36 78 40Q78 55 66 54H44"
         "Q30 52 30 30L19 29Q15 25 20 22Z", BRONZE)
    dot(29, 21, 1.6, BRONZE.line)
    shine("M50 40H66", 2, 0.6)


def lady_of_the_lake():
    glow(50, 36, 44)
    base(MARBLE, GOLD)
    path("M42 14Q52 4 59 16Q60 30 72 38Q56 44 44 30Z", GOLD.dark)
    tube("M44 33Q32 28 29 12M56 33L66 42L56 47", 4.6, GOLD)
    path("M43 30H57L55 44C62 52 64 64 76 72H26C38 64 40 52 45 44Z", GOLD)
    line("M47 50Q45 62 39 70M53 50Q54 62 58 70M45 44H55", GOLD.deep, 1.4)
    circle(50, 20, 8, GOLD)
    line("M45 20q1.5 1.5 3 0M51 20q1.5 1.5 3 0", GOLD.line, 1)
    star(28, 5, 11, WHITE, line=GOLD.deep)
    for _ in mirrored():
        path("M48 75H16Q6 70 12 58Q20 50 27 58Q19 60 22 66Q34 68 48 75Z", WATER)
    gem(50, 83, 5.5, SKY)
    sparkles("80 12 88 40 12 34")


chain("Tile", [clay_tile, glazed_tiles, sun_mosaic], first=60, last=84)
chain("Brick", [half_brick, brick, brick_stack, garden_wall, gate_pillar, brick_arch], first=54)
chain("diaoxiang", [
    pebble, stone_pile, marble_block, chiselled_block, plinth, stone_globe, stone_frog, stone_owl,
    marble_cat, founders_bust, marble_swan, bronze_stag, lady_of_the_lake], first=50, last=93)
