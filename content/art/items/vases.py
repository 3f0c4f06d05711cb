"""Vases hauled from the lake, and the anemones that live in them."""
from kit import *
from _garnish import bubbles, eye


def zigzag(y, colour, width=2.5):
    line(f"M10 {y}" + "l5 -6l5 6" * 8, colour, width)


def waves(y, colour, width=3):
    line(f"M10 {y}" + "q5 -8 10 -4q-3 5 6 4" * 5, colour, width)


def mouth(y, rx, colour):
    ellipse(50, y, rx, rx * 0.28, colour, shade=0)
    ellipse(50, y, rx - 3.5, rx * 0.28 - 1.8, Colour(colour).line, flat=True)


def shard(colour=CLAY):
    poly("20 40 50 26 82 36 76 60 62 64 52 86 36 70 26 72", Colour(colour).light, r=1)
    with inside(poly("20 34 50 20 82 30 74 54 60 58 50 80 36 64 26 66", colour, r=1)):
        line("M16 46Q50 30 84 42", BROWN, 11)
        zigzag(43, CREAM)


def shard_heap():
    tube("M60 44C92 26 96 62 76 68", 7, CLAY)
    with at(44, 44, -22):
        ellipse(0, 8, 26, 12, CLAY.deep, shade=0)
        path("M-13 -24H13Q10 -10 26 4L16 14L8 5L-2 18L-11 7L-20 14L-27 5Q-10 -10 -13 -24Z", CLAY)
        ellipse(0, -24, 16, 5, CLAY, shade=0)
        ellipse(0, -24, 11.5, 2.8, CLAY.line, flat=True)
    put(shard, 26, 76, 0.56, -14)
    put(shard, 68, 74, 0.62, 168)


def mended_bowl():
    rect(36, 76, 28, 9, CLAY.dark)
    with inside(sym("M50 40H88Q86 78 50 80", CLAY)):
        line("M10 54Q50 66 90 54", CREAM, 4)
        line("M40 46L46 58L38 68L44 80M46 58L62 66L70 48M62 66L64 78", GOLD, 2.4)
    mouth(40, 38, CLAY)


def clay_jug():
    tube("M62 26C92 20 90 56 70 62", 6.5, CLAY)
    jug = path("M24 14Q44 20 64 14Q58 30 64 38C84 56 74 84 62 90H34C20 84 12 56 32 38Q38 28 24 14Z", CLAY)
    with inside(jug):
        line("M10 60H90", BROWN, 14)
        zigzag(63, CREAM)


def bud_vase():
    vase = sym("M50 10H60Q54 22 56 40C60 50 76 56 75 72Q73 86 62 90H50", CREAM)
    with inside(vase):
        path("M20 0H80V62q-5 14 -10 2q-5 -6 -8 4q-5 14 -10 0q-3 -10 -8 -2q-6 10 -9 -2q-6 -6 -15 4Z", TEAL)
    mouth(10, 11, TEAL)
    shine("M33 62Q36 55 43 50")


def wave_jar():
    for _ in mirrored():
        ring(79, 38, 7, 4.5, SAND)
    with inside(sym("M50 20H66V28C96 40 86 80 66 90H50", BLUE)):
        rect(5, 46, 90, 24, NAVY, flat=True)
        waves(62, WHITE)
        line("M10 46H90M10 70H90", SAND, 3)
    mouth(20, 21, SAND)
    shine("M24 42Q28 36 35 33")


def amphora():
    for _ in mirrored():
        tube("M58 18C84 8 86 30 74 42", 5, CHARCOAL)
    sym("M50 80H56L66 94H50", CHARCOAL)
    with inside(sym("M50 8H61Q56 22 60 28C90 36 76 70 56 85H50", ORANGE)):
        rect(10, 42, 80, 22, CHARCOAL, flat=True)
        rect(10, 0, 80, 22, CHARCOAL, flat=True)
        zigzag(74, CHARCOAL, 2)
        path("M34 53Q46 41 58 53L66 46V60L58 53Q46 65 34 53Z", GOLD, flat=True)
        dot(40, 52, 1.4, CHARCOAL)
    mouth(8, 15, ORANGE)
    star(74, 84, 11, CORAL, rot=15)


def porcelain_vase():
    rect(30, 87, 40, 8, WINE)
    with inside(sym("M50 6H68Q54 20 61 28C90 38 78 66 64 88H50", WHITE)):
        line("M20 25H80M20 84H80", BLUE, 5)
        zigzag(35, BLUE, 1.8)
        for rot in (-110, -55, 55, 110, 180):
            leaf(50, 56, 24, rot, SKY, 0.24)
        flower(50, 56, 14, BLUE, 6, WHITE)
    mouth(6, 19, BLUE)


def ginger_jar():
    sym("M50 84H74L80 96H68L65 92H50", WINE)
    jade = Colour("#4fc797")
    with inside(sym("M50 26H66C98 34 86 70 68 86H50", jade)):
        cloud(50, 26, 34, 14, GOLD, puffs=12)
        line("M20 82H80", GOLD, 5)
        line("M26 72Q46 66 70 48", BROWN, 2.4)
        for x, y, r in ((35, 66, 7), (52, 59, 10), (69, 50, 7)):
            flower(x, y, r, PINK.light)
    circle(50, 7, 5, GOLD)
    sym("M50 11Q68 11 70 27H50", jade)
    rect(28, 24, 44, 5, GOLD)
    shine("M23 52Q22 44 27 40")


def gilded_urn():
    for _ in mirrored():
        tube("M72 62C100 50 98 18 82 20Q73 23 80 31", 5, GOLD)
    sym("M50 72H56Q54 84 68 88V95H50", GOLD)
    with inside(sym("M50 24H68Q62 32 70 36C86 48 72 72 56 77H50", WINE)):
        cloud(50, 80, 28, 15, GOLD, puffs=12)
        line("M20 36H80", GOLD, 5)
    circle(50, 5, 4.5, GOLD)
    sym("M50 8Q56 18 71 21V26H50", GOLD)
    ellipse(50, 52, 12, 11, GOLD)
    gem(50, 52, 7.5, SKY)
    sparkles("12 78 88 80")


def lake_vase():
    glow(50, 40, 48, SKY.light)
    for _ in mirrored():
        tube("M72 74C104 66 94 40 76 46", 5, GOLD)
        tube("M52 28C56 -2 84 2 88 24", 6, WATER)
        drop(90, 36, 3.5, WATER)
    drop(50, 14, 8, WATER.light)
    sym("M50 82H60Q62 90 74 92V98H50", GOLD)
    with inside(sym("M50 28H68Q58 38 66 43C92 54 78 82 60 88H50", SKY, to=PURPLE)):
        waves(81, WHITE, 2.4)
        line("M20 42H80", GOLD, 5)
    rect(29, 25, 42, 7, GOLD, r=3.5)
    star(50, 61, 15, GOLD, points=8, inner=0.72)
    circle(50, 61, 7.5, WHITE)
    sparkles("8 86 94 88")


def anemone(colour=PINK, foot=CORAL, arms=9, reach=34):
    sym("M50 56H64Q60 76 70 88Q60 92 50 92", foot)
    for share, tone, count in ((1, Colour(colour).dark, arms), (0.68, colour, arms - 3)):
        for index in around(50, 58, count, -82 * share, 164 * share):
            sway, length = (6, -6)[index % 2], reach * share
            tube(f"M0 -4Q{sway} {-length * 0.6} 0 {-length}", 6.5, tone)
            dot(0, -length, 2.4, Colour(colour).light.light)
    ellipse(50, 60, 16, 6, foot)


def polyp():
    for _ in around(50, 52, 3, -35, 70):
        tube("M0 0V-24", 9, MINT)
    sym("M50 44C68 44 64 70 72 84Q62 90 50 90", MINT)
    eye(43, 64, 2.8)
    eye(57, 64, 2.8)
    line("M46 72Q50 76 54 72")


def button_anemone():
    for index in around(50, 62, 5, -58, 116):
        tube(f"M0 -6Q{(5, -5)[index % 2]} -20 0 -29", 8, LIME)
        circle(0, -30, 5.5, YELLOW)
    sym("M50 50C76 50 76 74 78 86Q64 92 50 92", TEAL)
    dots("36 68 50 64 64 68 42 80 58 80", 3, MINT)


def rock():
    blob("2 96 12 70 46 72 84 66 100 96", STEEL)
    dots("26 86 64 88 76 82", 2.2, STEEL.deep)


def anemone_pair():
    rock()
    put(anemone, 66, 46, 0.82, 10, colour=LILAC, foot=PURPLE)
    put(anemone, 28, 58, 0.62, -12, colour=YELLOW, foot=ORANGE, arms=7)


def clownfish():
    poly("30 50 8 34 8 66", ORANGE, r=5)
    blob("38 36 48 16 70 34", ORANGE.dark)
    with inside(ellipse(55, 50, 33, 21, ORANGE)):
        for x in (38, 60):
            tube(f"M{x} 26q7 24 0 48", 8, WHITE, line=CHARCOAL)
    eye(76, 46, 4)


def hideaway():
    rock()
    put(anemone, 48, 46, 0.95, colour=ROSE, foot=PURPLE, arms=11, reach=44)
    put(clownfish, 62, 44, 0.62, -10)
    star(22, 82, 11, GOLD, rot=-12)
    bubbles([(92, 22), (86, 10)])


def aquarium():
    sym("M50 82H72L82 96H50", GOLD)
    with inside(circle(50, 48, 43, GLASS)):
        rect(0, 22, 100, 70, SKY, flat=True, to=BLUE)
        ellipse(50, 90, 44, 14, SAND)
        tube("M78 80q-8 -12 0 -22t-2 -22", 4, GREEN)
        put(anemone, 36, 60, 0.58)
        put(anemone, 66, 72, 0.36, colour=YELLOW, foot=ORANGE, arms=7)
        put(clownfish, 60, 38, 0.42)
    rect(26, 5, 48, 8, GOLD, r=4)
    shine("M15 46Q16 30 27 21", 3.5)
    sparkles("6 14 94 16")


chain("Vase", [shard, shard_heap, mended_bowl, clay_jug, bud_vase, wave_jar, amphora, porcelain_vase,
               ginger_jar, gilded_urn, lake_vase], first=60, last=92)
chain("haikui", [polyp, button_anemone, anemone, anemone_pair, hideaway, aquarium], first=60)
