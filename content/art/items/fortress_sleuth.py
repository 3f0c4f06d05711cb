"""The fortress mystery: what the detective wears, carries and looks through."""
from kit import *

TWEED = Colour("#b98d58")
LEATHER = Colour("#b5683a")


def lens(x, y, r, frame=GOLD, width=4):
    circle(x, y, r, GLASS, to=SKY.light, shade=0)
    with at(x, y, scale=r):
        shine("M-.6 -.05Q-.55 -.55 -.05 -.6", 0.14, 0.95)
    ring(x, y, r, width, frame)


def magnifier():
    with turn(-42):
        rect(46, 54, 8, 14, GOLD)
        rect(43.5, 65, 13, 36, WINE, r=6)
        lens(50, 30, 25, width=6)


def satchel():
    tube("M22 46C14 2 86 2 78 46", 5, BROWN)
    rect(16, 42, 68, 46, SAND, r=11)
    path("M14 46Q14 38 24 38H76Q86 38 86 46Q86 68 50 70Q14 68 14 46Z", TWEED)
    for _ in mirrored():
        rect(28, 38, 9, 42, BROWN)
        rect(26, 62, 13, 9, BRASS)


def doctors_case():
    put(magnifier, 76, 32, 0.5, rot=62)
    tube("M35 38C33 16 63 16 61 38", 6, BROWN)
    path("M22 38H76Q92 56 90 82Q90 90 80 90H18Q8 90 8 82Q6 56 22 38Z", LEATHER)
    line("M24 46Q17 64 20 86M74 46Q81 64 78 86", LEATHER.deep)
    rect(18, 34, 62, 8, BRASS, r=4)
    rect(43, 34, 12, 30, BROWN)
    circle(49, 62, 8, GOLD)
    dot(49, 62, 2.4, GOLD.line)


def trunk():
    block(6, 52, 74, 38, 16, FOREST)
    for x in (14, 64):
        rect(x, 52, 8, 38, GOLD, r=1)
    rect(5, 60, 76, 5, GOLD)
    circle(43, 66, 8, GOLD)
    dot(43, 66, 2.4, GOLD.line)
    put(deerstalker, 42, 30, 0.66)
    put(magnifier, 84, 70, 0.46, rot=40)
    sparkles("10 20 82 20")


def flat_cap():
    path("M44 62Q80 50 94 68Q80 82 40 72Z", IRON)
    with inside(path("M10 62Q2 34 42 30Q74 30 86 56Q62 74 14 72Z", STEEL)):
        line("M44 32Q24 44 24 72M44 32Q48 50 46 72M44 32Q66 42 70 66", STEEL.deep)
    ellipse(44, 30, 6, 3.5, IRON)


def bowler():
    ellipse(50, 70, 44, 13, CHARCOAL)
    with inside(sym("M50 18C72 18 80 38 78 68Q66 76 50 76", CHARCOAL)):
        path("M18 54Q50 68 82 54V80H18Z", RED)
    leaf(68, 62, 30, 20, GOLD, 0.2)
    shine("M32 42Q34 30 44 26", alpha=0.45)


def deerstalker():
    for _ in mirrored():
        path("M30 58Q10 60 2 78Q22 82 44 70Z", TWEED.dark)
    with inside(sym("M50 22C72 22 82 42 81 68Q66 75 50 75", TWEED)):
        line("M10 38H90M10 52H90M10 66H90M28 20V80M72 20V80", WINE, 3, 0.5)
    with inside(sym("M50 27Q62 30 67 73Q58 76 50 76", SAND)):
        line("M30 45H70M30 60H70M44 20V80M56 20V80", WINE, 2.4, 0.55)
    bow(50, 23, 15, WINE)


def whistle():
    ring(80, 42, 8, 3, RED)
    with union(SILVER):
        circle(60, 58, 21)
        rect(10, 37, 52, 16)
    rect(36, 36, 11, 7, CHARCOAL, r=1, shade=0)
    circle(60, 58, 10, STEEL, shade=0, line=0.6)


def lock_picks():
    for rot, tip in ((32, "l7 8"), (0, "l-4 4l5 4l-4 4"), (-32, "h-8v6")):
        with at(50, 24, rot):
            tube(f"M0 30V54{tip}", 4, SILVER)
            rect(-5, 2, 10, 32, BROWN if rot else RED, r=4)
    ring(50, 18, 12, 4, BRASS)


def disguise():
    for _ in mirrored():
        lens(29, 38, 15, CHARCOAL)
        path("M10 20Q26 4 46 16Q44 23 28 19Q18 20 10 20Z", BROWN)
        path("M50 62C36 54 26 72 12 62C12 84 42 84 50 72Z", BROWN)
    tube("M44 35H56", 4, CHARCOAL)
    sym("M50 36Q55 36 57 50Q66 56 60 63Q56 68 50 68", SKIN.mix(CORAL, 0.35))


def fingerprint_kit():
    with turn(-8):
        rect(12, 12, 54, 68, WHITE, r=4)
        for r in (3, 8, 13, 18):
            line(f"M{39 - r} {46 + r * 0.6}V42A{r} {r} 0 0 1 {39 + r} 42V{48 + r * 0.7}", NAVY, 2.4)
    with at(76, 52, 18):
        rect(-3.5, -38, 7, 40, RED, r=3)
        path("M-4 2Q-16 20 -11 24Q0 29 11 24Q16 20 4 2Z", CHARCOAL)
        rect(-5, -3, 10, 8, GOLD)
    cylinder(40, 76, 16, 10, BRASS, top=CHARCOAL)


def master_kit():
    rect(10, 14, 80, 50, BROWN, r=6)
    rect(16, 20, 68, 40, WINE, r=4, shade=0)
    put(disguise, 33, 40, 0.42)
    put(magnifier, 68, 42, 0.52, rot=30)
    rect(6, 60, 88, 28, LEATHER, r=5)
    tube("M38 72V80H62V72", 4, BROWN)
    for _ in mirrored():
        rect(18, 59, 10, 13, GOLD)
        poly("6 76 18 88 6 88", GOLD)
    sparkles("8 14 92 22")


def monocle():
    tube("M58 56C88 62 84 90 62 82C48 78 44 92 30 86", 2.6, GOLD)
    lens(40, 38, 24, width=5)


def spectacles():
    with turn(-10):
        for _ in mirrored():
            tube("M9 54L22 26Q28 20 32 30", 3.5, RED.dark)
            lens(26, 58, 18, RED, 5)
        tube("M44 54Q50 48 56 54", 4, RED)


def binoculars():
    rect(40, 34, 20, 20, CHARCOAL)
    for _ in mirrored():
        rect(24, 14, 17, 14, CHARCOAL, r=3)
        poly("20 26 45 26 48 70 8 70", FOREST, r=5)
        lens(28, 70, 17, BRASS, 5)
    rect(44, 26, 12, 11, BRASS)


def camera():
    tube("M76 40V22", 4, STEEL)
    circle(76, 20, 15, SILVER)
    circle(76, 20, 6, YELLOW)
    rect(18, 30, 12, 10, RED)
    poly("34 40 38 28 56 28 60 40", SILVER)
    with inside(rect(8, 38, 78, 50, SILVER, r=8)):
        rect(4, 50, 90, 30, BROWN, r=0)
    circle(47, 63, 21, CHARCOAL)
    lens(47, 63, 13, SILVER)


def telescope():
    tube("M50 50L28 94M50 50L72 94M50 50V90", 5, BROWN)
    with at(50, 38, -24):
        rect(-46, -5, 20, 10, BRASS)
        rect(-30, -8, 26, 16, GOLD)
        rect(-8, -11, 44, 22, NAVY)
        rect(30, -14, 12, 28, GOLD, r=4)
        ellipse(42, 0, 4, 12, GLASS)
    circle(50, 50, 7, GOLD)
    sparkles("18 20 86 56")


def match():
    with turn(28):
        rect(46, 36, 8, 56, SAND)
        flame(50, 28, 14)
        ellipse(50, 36, 7, 9, RED)


def matchbook():
    with turn(-8):
        rect(24, 12, 52, 72, TEAL, r=4)
        rect(28, 30, 44, 44, CREAM, shade=0, line=0)
        for x in (35, 45, 55, 65):
            rect(x - 3, 38, 6, 34, SAND, r=1, line=0.6)
            ellipse(x, 37, 4, 6, RED, line=0.6)
        rect(24, 66, 52, 20, TEAL, r=4)
        rect(30, 73, 40, 7, BROWN, flat=True)


def matchbox():
    with turn(20):
        rect(28, 8, 44, 40, CREAM)
        for x in (36, 45.5, 55, 64):
            rect(x - 2.5, 18, 5, 26, SAND, r=1, line=0.6)
            ellipse(x, 18, 4, 5.5, RED, line=0.6)
        rect(68, 36, 14, 56, BROWN)
        rect(25, 36, 49, 56, BLUE)
        rect(32, 43, 35, 42, CREAM, r=7, shade=0, line=0.6)
        flame(50, 69, 10)


def lighter():
    with at(32, 52, -115):
        rect(0, -22, 34, 22, GOLD, r=6)
    flame(50, 24, 11)
    rect(39, 33, 21, 20, SILVER)
    dots("45 40 54 40 45 46 54 46", 1.7, IRON)
    circle(66, 44, 6, IRON)
    rect(32, 51, 42, 41, GOLD, r=6)
    star(53, 71, 12, GOLD.dark, points=4, shade=0, line=0.6)


def blazing_torch():
    with turn(16):
        glow(50, 28, 30, YELLOW)
        poly("42 52 58 52 54 100 46 100", BROWN, r=3)
        path("M34 46C20 30 34 22 34 10Q42 14 43 20Q44 6 54 -4Q56 12 64 20L70 13C80 32 74 40 66 46Z",
             RED, to=ORANGE, shade=0)
        flame(50, 36, 11)
        poly("28 40 38 46 43 40 50 46 57 40 62 46 72 40 62 62 38 62", IRON)
        rect(37, 59, 26, 7, GOLD)


def candle(x, y, height):
    rect(x - 9, y, 18, height, CREAM, r=4)
    line(f"M{x - 4} {y + 3}v8M{x + 3} {y + 3}v4", WHITE, 4)
    flame(x, y - 8, 6.5)


def candle_stub():
    blob("26 70 50 60 76 68 72 82 30 82", CREAM)
    candle(50, 52, 22)


def chamberstick():
    """Pewter, with its snuffer hung on the handle and a candle that has burnt all night."""
    ring(82, 72, 8, 4, STEEL)
    line("M83 64V56", IRON, 1.6)
    poly("83 36 92 56 74 56", STEEL, r=2)
    ellipse(44, 82, 34, 9, SILVER)
    ellipse(44, 78, 22, 6, STEEL)
    rect(35, 30, 18, 48, CREAM, r=4)
    for x, length in ((36, 20), (49, 12), (42, 30)):
        rect(x - 2, 40, 5, length, WHITE, r=2.5)
    flame(44, 22, 7)


def oil_lamp():
    glow(50, 36, 30)
    sym("M50 6H58C56 24 70 28 68 42Q66 52 60 56H50", GLASS.mix(YELLOW, 0.35))
    flame(50, 43, 7)
    poly("44 76 56 76 68 92 32 92", BRASS, r=3)
    ellipse(50, 70, 23, 12, TEAL)
    rect(38, 53, 24, 8, BRASS)


def storm_lantern():
    """A square ship's lantern, roofed and barred against the weather."""
    ring(50, 10, 8, 3, IRON)
    rect(26, 34, 48, 46, GLASS.mix(YELLOW, 0.45), r=3)
    line("M28 50H72M28 66H72", NAVY.dark, 2.4)
    glow(50, 58, 16)
    flame(50, 60, 8)
    for x in (26, 74):
        rect(x - 4, 32, 8, 50, NAVY, r=2)
    poly("50 14 80 34 20 34", NAVY, r=4)
    rect(18, 78, 64, 12, NAVY, r=3)
    for x, y in ((10, 40), (90, 52), (12, 66)):
        drop(x, y, 4, WATER)


def pocket_torch():
    with turn(45):
        poly("36 22 24 -2 76 -2 64 22", YELLOW.light, r=6, flat=True, alpha=0.9)
        rect(39, 42, 22, 56, BLUE, r=6)
        path("M32 22H68Q68 42 60 48H40Q32 42 32 22Z", SILVER)
        ellipse(50, 22, 18, 6, YELLOW)
        rect(46, 56, 8, 13, RED)
        line("M42 82H58M42 88H58", BLUE.deep, 2)


def lamp_face(x, y, rx, ry, frame):
    ellipse(x, y, rx, ry, frame)
    ellipse(x + 1, y, rx * 0.72, ry * 0.78, YELLOW, to=GOLD, shade=0)
    glow(x + 1, y, rx * 0.7, "#ffffff", 1)


def hand_lamp():
    tube("M20 44V26H54V42", 7, CHARCOAL)
    rect(8, 40, 58, 44, ORANGE, r=8)
    line("M18 54H40M18 62H40M18 70H40", ORANGE.deep, 2.4)
    ellipse(63, 60, 17, 28, CHARCOAL)
    lamp_face(72, 60, 18, 28, SILVER)


def searchlight():
    poly("36 70 56 70 70 92 22 92", IRON, r=3)
    with at(46, 44, -25):
        rect(-34, -24, 56, 48, NAVY, r=16)
        lamp_face(22, 0, 17, 29, GOLD)
        tube("M47 -18l8 -5M50 0h9M47 18l8 5", 3.5, YELLOW)
    tube("M40 48L46 74", 8, STEEL)
    circle(40, 48, 7, GOLD)


def beacon():
    for _ in mirrored():
        poly("44 30 2 14 2 48", YELLOW, r=4, flat=True, alpha=0.85)
    with inside(poly("35 46 65 46 72 92 28 92", WHITE)):
        path("M20 56H80V67H20ZM20 79H80V94H20Z", RED, line=0)
    rect(37, 22, 26, 22, YELLOW, shade=0)
    glow(50, 32, 13, "#ffffff", 1)
    sym("M50 6Q64 10 69 23H50", RED)
    rect(28, 42, 44, 7, GOLD)
    path("M44 92V80Q50 72 56 80V92Z", NAVY)
    sparkles("14 64 86 70")


chain("baolei_zhentan_bao", [satchel, doctors_case, trunk], first=76)
chain("baolei_lu_qianxingzhe", [flat_cap, bowler, deerstalker])
chain("baolei_zhentan_chengtaogongju", [whistle, lock_picks, disguise, fingerprint_kit, master_kit])
chain("baolei_touzi", [monocle, spectacles, magnifier, binoculars, camera, telescope])
chain("baolei_huochai", [match, matchbook, matchbox, lighter, blazing_torch])
chain("baolei_tansuo_guang", [candle_stub, chamberstick, oil_lamp, storm_lantern, pocket_torch,
                              hand_lamp, searchlight, beacon], first=62)
