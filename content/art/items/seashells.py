"""Seashells and the boxes that wash up with them."""
from kit import *
from _garnish import bubbles

PEACH = Colour("#ffc7a8")


def pearl(x, y, r, colour=WHITE):
    circle(x, y, r, colour, to=LILAC.light)
    dot(x - r * 0.35, y - r * 0.35, r * 0.25, "#ffffff")


def fan(colour, ribs=7, spread=120, reach=66, to=None):
    """A ribbed shell hinged at (50, 82)."""
    half = reach * spread / ribs / 108
    for _ in around(50, 82, ribs, -spread / 2, spread):
        sym(f"M0 0L{half} {half - reach}Q{half} {-reach - 2} 0 {-reach - 2}", colour, axis=0, to=to,
            shade=0.5)


def chip():
    with inside(path("M18 44Q44 14 80 36L68 48L72 60L56 64L50 82L38 68L28 66Z", PEACH)):
        line("M30 28L46 76M50 22L50 76M68 26L54 72", CORAL, 2.6)


def cockle():
    with inside(sym("M50 18C62 18 64 28 72 34C98 56 80 82 50 82", SAND)):
        for _ in around(50, 14, 7, 146, 68):
            line("M0 -8V-74", WOOD.dark, 2)
        line("M16 58Q50 80 84 58", CREAM, 4, 0.7)


def periwinkle():
    ellipse(68, 70, 19, 14, LILAC, rot=-20)
    ellipse(72, 71, 12, 8, PURPLE.line, rot=-20, flat=True)
    circle(44, 52, 29, LILAC)
    line("M45 51c5 -4 9 5 2 9c-12 5 -18 -10 -9 -17c14 -10 30 4 23 20q-4 9 -12 16", PURPLE.deep, 2.6)


def mussel():
    with at(50, 86, 24):
        path("M0 0C34 -14 32 -76 8 -74C-8 -70 -6 -30 0 0Z", NAVY)
        path("M3 -8C26 -22 25 -68 9 -67C-1 -62 -1 -30 3 -8Z", WHITE, to=LILAC, line=0)
    with at(48, 86, -12):
        with inside(path("M0 0C-38 -14 -36 -78 -9 -76C8 -72 7 -30 0 0Z", NAVY.mix(BLUE, 0.3))):
            line("M-34 -50Q-14 -68 6 -54M-30 -32Q-12 -48 6 -38M-20 -16Q-8 -28 6 -22", SKY, 1.8, 0.7)


def sand_dollar():
    circle(50, 50, 38, CREAM)
    for _ in around(50, 50, 5):
        ellipse(0, -16, 5.5, 12, SAND, shade=0, line=0.6)
    for _ in around(50, 50, 5, 36):
        line("M0 -24V-31", BROWN, 3)


def auger():
    with turn(40):
        for index in range(7):
            ellipse(50, 4 + index * (7 + index * 0.75), 3.5 + index * 2.9, 6 + index * 1.6,
                    (CREAM, ORANGE.light)[index % 2], rot=-14)
        ellipse(56, 84, 10, 14, CREAM, rot=20)
        ellipse(57, 85, 5.5, 9, BRICK, rot=20, flat=True)


def scallop(colour=CORAL, to=CREAM):
    poly("30 72 70 72 66 88 34 88", colour, r=3)
    fan(colour, spread=84, to=to)


def conch():
    with turn(-52):
        for y, rx in ((6, 6), (15, 12)):
            ellipse(48, y, rx, 8, CREAM)
        path("M24 34L16 22L32 24L36 14L47 22L58 13L63 24L76 22L70 36Q72 70 50 98Q26 66 24 34Z", PEACH)
        line("M28 44Q40 50 56 44M32 58Q42 64 54 58", COPPER, 2.4)
        path("M56 34C86 20 96 52 78 72Q62 84 51 97Q44 60 56 34Z", CREAM)
        path("M60 42C78 32 85 52 73 67Q62 77 55 85Q52 62 60 42Z", ROSE, to=PINK, line=0)


def nautilus():
    ellipse(76, 68, 11, 21, LILAC, rot=24, to=SKY)
    with inside(path("M80 48C84 8 14 2 10 50C8 84 44 94 68 88Q66 64 80 48Z", CREAM)):
        for _ in around(52, 48, 9, 180, 230):
            path("M0 -12Q10 -28 -2 -48H9Q14 -26 0 -12Z", CLAY, flat=True)
    line("M79 49C70 70 40 66 42 48c3 -12 19 -9 16 2q-4 5 -8 0", BROWN, 2.2)
    shine("M19 42Q22 28 34 22")


def oyster():
    cloud(50, 38, 38, 28, STEEL, puffs=9)
    ellipse(50, 41, 28, 19, LILAC.light, to=PURPLE.light, line=0)
    cloud(50, 71, 43, 19, STEEL, puffs=10)
    ellipse(50, 67, 33, 10, PINK, line=0)
    pearl(50, 56, 14)


def giant_clam():
    with at(50, 66, scale=(1, 0.9), origin=(50, 82)):
        fan(TEAL, 7, 104, 58, to=NAVY)
    cloud(50, 64, 45, 12, PURPLE, puffs=12)
    for x, y, r, colour in ((28, 58, 9, PINK), (72, 58, 9, YELLOW), (50, 53, 13, WHITE)):
        pearl(x, y, r, colour)
    with inside(path("M4 62q8 14 15 6t15 2t16 0t16 0t15 -2t15 -6Q90 92 50 92T4 62Z", MINT)):
        line("M19 68L34 92M38 73L44 92M62 73L56 92M81 68L66 92", TEAL.dark, 2)


def crown_shell():
    glow(50, 46, 50)
    with at(0, -10):
        fan(PINK, 9, 124, 56, to=PURPLE)
    for _ in around(50, 72, 5, -62, 124):
        pearl(0, -57, 4.5)
    sym("M50 70H94Q86 94 50 94", GOLD)
    ellipse(50, 71, 44, 8, ROSE, line=GOLD)
    poly("31 72 26 44 39 55 50 36 61 55 74 44 69 72", GOLD)
    for x, y in ((26, 43), (50, 35), (74, 43)):
        pearl(x, y, 5.5)
    gem(50, 62, 7, SKY)
    sparkles("6 18 94 16")


def beach_pail():
    tube("M22 46C20 4 80 4 78 46", 3, WHITE)
    ellipse(50, 44, 27, 9, SAND)
    put(scallop, 40, 34, 0.4, -15)
    put(periwinkle, 63, 37, 0.36)
    poly("22 46 78 46 70 90 30 90", RED, r=4)
    rect(19, 44, 62, 7, RED, r=3.5)
    star(50, 69, 12, YELLOW)


def driftwood_crate():
    put(auger, 70, 36, 0.56, -20)
    put(scallop, 36, 40, 0.6, -14, colour=PURPLE)
    crate(STONE)
    tube("M26 52q-5 10 1 16t-1 14", 4, GREEN)
    star(68, 72, 14, CORAL, rot=14)


def sunken_chest():
    chest(TEAL.dark, COPPER)
    put(cockle, 72, 32, 0.3, 20)
    star(20, 76, 13, CORAL, rot=-14)
    tube("M84 90q8 -10 3 -18t5 -16", 4, GREEN)
    bubbles([(16, 18), (27, 10)], 5)


def mermaids_coffer():
    with at(0, -28):
        fan(SKY, 7, 100, 48, to=LILAC)
    with inside(sym("M50 50H88Q90 80 76 90H50", TEAL, to=BLUE)):
        for y, start in ((62, 8), (72, 14), (82, 8)):
            line(f"M{start} {y}" + "q6 9 12 0" * 7, MINT, 1.6)
    rect(9, 48, 82, 8, GOLD, r=4)
    circle(50, 58, 13, GOLD)
    pearl(50, 58, 8.5)
    sparkles("10 12 92 12")


chain("LittlePass_Seashell", [chip, cockle, periwinkle, mussel, sand_dollar, auger, scallop, conch,
                              nautilus, oyster, giant_clam, crown_shell], first=54, last=92)
chain("LittlePass_Seashell_hezi", [beach_pail, driftwood_crate, sunken_chest])
chain("LittlePass_Seashell_xiyouhezi", [mermaids_coffer])
