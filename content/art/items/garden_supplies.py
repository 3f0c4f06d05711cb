"""What the flower garden's beds ask for (water, soil, pots and light), and where each comes from."""
from kit import *


def dewdrop():
    leaf(12, 80, 78, 84, GREEN, 0.2)
    drop(50, 56, 19, WATER)
    shine("M39 56Q39 48 44 43")


def glass():
    """A stemmed glass, half full, with a daisy head afloat."""
    with inside(path("M26 12H74Q76 50 50 60Q24 50 26 12Z", GLASS, shade=0)):
        rect(16, 32, 68, 40, WATER, flat=True)
        ellipse(50, 32, 25, 4, SKY.light, flat=True)
    flower(56, 31, 7, WHITE)
    ellipse(50, 12, 24, 4.5, WHITE, shade=0, line=GLASS.line)
    rect(46, 58, 8, 22, GLASS.mix(SKY, 0.3))
    ellipse(50, 84, 20, 6, GLASS.mix(SKY, 0.3))
    shine("M33 20Q34 38 42 48")


def mister():
    tube("M44 26Q42 36 35 40", 4, BRASS)
    rect(50, 26, 14, 20, BRASS)
    poly("30 15 68 12 70 28 30 24", BRASS, r=3)
    sym("M57 42C88 50 86 90 68 90H57", WATER, axis=57)
    shine("M43 62Q39 70 42 78")
    for x, y in ((20, 19), (11, 10), (11, 29)):
        circle(x, y, 3.2, SKY)


def jug():
    tube("M66 30C96 24 92 64 70 68", 7, BLUE)
    with inside(path("M16 14H68Q60 34 72 54Q80 90 60 90H36Q16 90 24 54Q34 32 16 14Z", WHITE)):
        rect(10, 78, 80, 14, BLUE, flat=True)
    tube("M17 15H68", 5, BLUE)
    drop(48, 60, 11, WATER)


def watering_can():
    """Round as an apple, with a long spout and daisies painted on."""
    tube("M30 34C30 4 70 4 70 34", 5, GOLD.dark)
    tube("M62 66L94 22", 5, GOLD)
    ellipse(94, 19, 8, 10, BRASS, rot=35)
    circle(46, 60, 30, YELLOW)
    ellipse(46, 33, 13, 4, GOLD.deep, shade=0)
    for x, y in ((36, 58), (54, 70), (56, 48)):
        flower(x, y, 7, WHITE)
    rect(26, 86, 40, 6, GOLD.dark, r=3)
    shine("M24 52Q26 40 34 35")


def hose_reel():
    """A hose hung in loops from the hook of a post."""
    rect(18, 14, 9, 78, WOOD, r=3)
    rect(14, 86, 17, 6, WOOD.dark, r=2)
    tube("M22 22H54", 6, IRON)
    for dy, r in ((0, 22), (6, 26), (12, 23)):
        ring(56, 42 + dy, r, 6, GREEN, ry=r * 0.95)
    tube("M54 22V20", 8, IRON)
    tube("M76 62Q88 78 82 90", 6, GREEN)
    poly("76 86 88 86 86 96 78 96", GOLD)


def sprinkler():
    for _ in mirrored():
        tube("M48 54C38 8 10 14 6 46", 5, SKY)
        tube("M46 58C34 36 22 40 20 58", 4, WATER)
        drop(6, 62, 4, WATER)
    tube("M50 54V20", 5, SKY)
    drop(50, 10, 4.5, WATER)
    cloud(50, 88, 42, 7, GREEN, puffs=12)
    rect(45, 58, 10, 20, GOLD)
    tube("M34 60H66", 8, GOLD)
    sym("M50 72Q72 72 76 88H50", TEAL)
    sparkles("22 10 80 10")


def earth(x, y, rx, ry):
    cloud(x, y, rx, ry, SOIL, puffs=9)
    dots(scatter(x, y, rx * 0.7, ry * 0.65, 7), 1.7, WOOD)


def clod():
    for rot in (-30, 0, 28):
        leaf(48, 48, 22, rot, GREEN, 0.18)
    earth(50, 60, 30, 20)
    circle(82, 78, 5, SOIL)


def scoop():
    with turn(-18):
        tube("M66 58H96", 9, RED)
        earth(38, 46, 25, 15)
        path("M4 50H70V62Q70 72 58 72H30Q12 70 4 50Z", SILVER)


def compost_pail():
    earth(50, 38, 30, 16)
    tube("M56 30C52 10 72 8 70 22", 6, PINK)
    dot(70, 20, 1.2)
    poly("20 44 80 44 72 90 28 90", STEEL, r=4)
    tube("M18 44H82", 6, SILVER)
    tube("M22 50Q50 86 78 50", 3, IRON)


def potting_mix():
    earth(50, 22, 27, 13)
    path("M20 28H80Q88 60 84 90H16Q12 60 20 28Z", GREEN)
    rect(16, 24, 68, 11, LIME, r=5)
    circle(50, 62, 19, CREAM, shade=0)
    sprout(50, 72, 26)
    ellipse(50, 73, 10, 4, SOIL, flat=True)


def barrow():
    """A wooden barrow heaped with loam, and a worm on top."""
    tube("M30 72L84 56L98 44", 5, WOOD)
    earth(50, 30, 38, 20)
    tube("M56 22C56 12 68 12 68 20", 3.5, PINK)
    dot(68, 21, 1)
    poly("8 36 92 36 80 70 24 70", WOOD, r=3)
    line("M14 47H88M19 58H84", WOOD.deep, 1.6)
    for x in (30, 50, 70):
        line(f"M{x} 38V69", WOOD.deep, 1.2, 0.6)
    for _ in around(28, 78, 4):
        tube("M0 -12V12", 2.6, WOOD.dark)
    ring(28, 78, 13, 4, WOOD.dark)
    circle(28, 78, 3.5, BRASS)
    sparkles("10 18 90 16")


def peat_pot():
    poly("26 36 74 36 65 82 35 82", SAND.dark, r=4)
    ellipse(50, 36, 25, 7, SAND)
    ellipse(50, 36, 19, 4, BROWN, flat=True)
    line("M38 54l5 2M54 52l6 -2M46 68l6 2M58 64l3 3", BROWN)


def clay_pot():
    with at(50, 90, scale=(1.2, 1.45), origin=(50, 90)):
        pot(CLAY, CLAY.deep)
    tube("M62 88H84L87 80", 5, CREAM)
    circle(72, 79, 8, STRAW)
    line("M72 79a2 2 0 0 1 3 2a4 4 0 0 1 -8 -3", BROWN, 1.4)


def glazed_pot():
    rect(34, 80, 32, 9, NAVY)
    with inside(sym("M50 32H74C94 50 84 84 62 84H50", BLUE)):
        line("M10 60l10 -8l10 10l10 -10l10 10l10 -10l10 10l10 -10l10 8", WHITE, 4)
    ellipse(50, 31, 30, 8, SKY)
    ellipse(50, 31, 23, 4.5, NAVY, flat=True)


def window_box():
    for x in (27, 50, 73):
        sprout(x, 44, 22)
    cloud(50, 44, 40, 6, SOIL, puffs=12)
    rect(8, 46, 84, 32, TEAL)
    line("M10 60H90M10 69H90", TEAL.deep, 1.3, 0.6)
    for _ in mirrored():
        rect(6, 46, 9, 36, WHITE)
    rect(3, 44, 94, 7, WHITE)
    heart(50, 64, 9, WHITE)


def urn():
    rect(26, 78, 48, 15, STONE)
    for rot, length in ((-56, 30), (56, 30), (-18, 28), (18, 28)):
        leaf(50, 28, length, rot, GREEN, 0.24)
    cloud(50, 28, 32, 6, SOIL, puffs=10)
    sym("M50 32H84Q78 38 80 46Q78 64 57 67V72L66 79H50", MARBLE)
    line("M32 54Q36 61 42 64M50 56V66M68 54Q64 61 58 64", STONE, 2)
    tube("M23 40Q36 56 50 42Q64 56 77 40", 4, GOLD)
    gem(50, 44, 7, TEAL)
    rect(10, 28, 80, 7, GOLD, r=3.5)
    for x, y, rot in ((17, 32, -150), (16, 44, 170), (15, 56, -160)):
        leaf(x, y, 16, rot, FOREST, 0.44)
    sparkles("88 62 84 14")


def sun(x, y, r):
    star(x, y, r, ORANGE, points=10, inner=0.68)
    circle(x, y, r * 0.6, YELLOW)


def sun_spark():
    glow(50, 50, 44)
    star(50, 50, 38, YELLOW, points=4, inner=0.42)
    dot(50, 50, 7, WHITE)


def glow_bulb():
    """A flower bulb that shines: the one bulb you should not plant."""
    glow(50, 50, 42)
    for x, rot in ((36, 20), (50, 0), (64, -20)):
        with at(x, 82, rot):
            line("M0 0Q-3 8 0 14", BROWN, 2)
    sym("M50 10C53 20 76 34 76 58Q76 84 50 84", YELLOW)
    line("M50 18V80", ORANGE, 1.6, 0.7)
    line("M40 36Q34 56 40 76M60 36Q66 56 60 76", ORANGE, 1.4, 0.6)
    leaf(50, 12, 14, 0, LIME, width=0.3)
    sparkles("18 26 84 22 86 70")
    shine("M34 50Q35 40 41 34")


def sunshine_jar():
    rect(22, 26, 56, 64, GLASS, r=14, to=YELLOW, shade=0)
    sun(50, 60, 23)
    rect(28, 14, 44, 14, WOOD, r=4)
    shine("M28 42V70")


def grow_lamp():
    poly("26 42 56 36 60 88 6 88", YELLOW, r=4, flat=True, alpha=0.7)
    tube("M76 86L84 44L52 16", 5, SILVER)
    circle(84, 44, 5, TEAL)
    rect(60, 82, 32, 9, TEAL, r=4)
    circle(39, 40, 10, YELLOW)
    path("M14 42Q14 12 38 11Q58 10 62 34Z", TEAL)
    sprout(34, 88, 28)


def sun_lantern():
    glow(50, 54, 46)
    ring(50, 11, 6, 3.5, BRASS)
    poly("22 36 78 36 70 84 30 84", YELLOW.light, shade=0)
    sun(50, 60, 19)
    tube("M23 37L30 83M77 37L70 83", 4, COPPER)
    sym("M50 16Q58 30 84 34V39H50", COPPER)
    rect(24, 82, 52, 9, COPPER)


def little_sun():
    glow(50, 42, 48)
    sym("M50 72H55Q56 84 72 88V95H50", GOLD)
    sun(50, 42, 42)
    line("M36 40q4 -6 8 0M56 40q4 -6 8 0M43 50q7 7 14 0", BROWN, 2.6)
    dots("35 48 65 48", 4, CORAL, 0.7)
    sparkles("8 12 92 14 88 78")


def pump():
    rect(6, 84, 84, 9, STONE)
    tube("M58 20Q84 12 90 54", 5, CHARCOAL)
    tube("M50 40H30Q24 40 24 48", 9, FOREST)
    rect(46, 24, 22, 58, FOREST, r=4)
    sym("M57 10Q70 12 71 26H57", FOREST, axis=57)
    rect(42, 76, 30, 9, FOREST)
    tube("M45 52H69", 4, GOLD)
    tube("M24 55V68", 6, WATER)
    cylinder(24, 69, 15, 14, WOOD, top=WATER)


def compost_bin():
    leaf(34, 34, 26, -34, LIME)
    with at(66, 26, 30):
        leaf(0, -6, 15, 0, GREEN)
        poly("-6 -8 6 -8 0 20", ORANGE, r=3)
    earth(50, 40, 36, 16)
    with at(50, 90, scale=(1, 1.25), origin=(50, 90)):
        crate()
    path("M34 90V78Q50 62 66 78V90Z", SOIL)
    earth(50, 88, 20, 7)


def kiln():
    cloud(74, 8, 10, 6, WHITE, puffs=6)
    rect(58, 16, 15, 26, BRICK.dark)
    with inside(sym("M50 26Q88 28 88 86H50", BRICK)):
        line("M10 42H90M10 56H90M10 71H90M40 28V42M60 28V42M28 42V56M72 42V56M21 56V71M79 56V71",
             BRICK.light, 1.5)
    sym("M50 46Q73 46 73 86H50", SAND)
    sym("M50 53Q66 53 66 86H50", WINE, to=YELLOW, shade=0)
    with at(50, 84, scale=0.54, origin=(50, 90)):
        pot()
    rect(7, 84, 86, 9, STONE)


def sun_house():
    poly("12 86 12 42 50 12 88 42 88 86", GLASS, to=YELLOW.light, shade=0)
    sun(50, 54, 25)
    tube("M12 84V42M88 84V42M26 82V33M74 82V33", 3.5, WHITE)
    tube("M6 46L50 11L94 46", 7, TEAL)
    rect(8, 80, 84, 12, BRICK)
    circle(50, 7, 5, GOLD)


chain("hua_shui", [dewdrop, glass, mister, jug, watering_can, hose_reel, sprinkler], first=58)
chain("hua_turang", [clod, scoop, compost_pail, potting_mix, barrow], first=56)
chain("hua_guo", [peat_pot, clay_pot, glazed_pot, window_box, urn], first=50)
chain("hua_guang", [sun_spark, glow_bulb, sunshine_jar, grow_lamp, sun_lantern, little_sun], first=56)
for supply, source in (("shui", pump), ("turang", compost_bin), ("guo", kiln), ("guang", sun_house)):
    item(f"hua_{supply}_chanpin_01", source, fit=90)
