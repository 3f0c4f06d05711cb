"""The trip to the city: ways of getting there, and the buildings that wait."""
from kit import *


def wheels(xs, y, r, tyre=CHARCOAL, hub=SILVER):
    for x in xs:
        circle(x, y, r, tyre)
        circle(x, y, r * 0.48, hub, shade=0, line=0.5)


def windows(xs, ys, w, h, colour=GLASS):
    for y in ys:
        for x in xs:
            rect(x, y, w, h, colour, r=1.5, shade=0, line=0.6)


def roller_skate():
    path("M22 16H52Q50 42 66 48Q86 52 84 70H20Z", WHITE)
    line("M44 28h8M45 37h9M50 47l7 -4", ROSE, 3)
    rect(19, 13, 36, 8, ROSE, r=4)
    rect(18, 67, 68, 7, ROSE)
    wheels((32, 70), 81, 10, TEAL, CREAM)


def skateboard():
    with turn(-28):
        wheels((27, 73), 65, 8, YELLOW, WHITE)
        with inside(path("M4 40Q10 34 22 38H78Q90 34 96 40Q98 58 78 58H22Q2 58 4 40Z", PURPLE)):
            poly("22 50 48 40 48 47 78 44 54 56 53 49", LIME, r=0, flat=True)


def kick_scooter():
    wheels((18, 80), 82, 11)
    tube("M18 78H58Q62 66 76 64", 7, LIME)
    tube("M80 82L68 16", 6, SILVER)
    tube("M54 17L82 13", 7, LIME)


def bicycle():
    for x in (21, 79):
        line(f"M{x - 17} 68h34M{x} 51v34M{x - 12} 56l24 24m0 -24l-24 24", STEEL, 1.2)
        ring(x, 68, 18, 4.5, CHARCOAL)
    tube("M21 68L38 44H70L48 68ZM48 68L35 36M79 68L67 28", 4, RED)
    tube("M67 28L56 26M29 35H42", 5, BROWN)
    tube("M81 34L88 18", 6, SAND)
    poly("72 30 93 30 90 44 75 44", STRAW)
    circle(48, 68, 4.5, SILVER)


def moped():
    wheels((24, 80), 78, 12)
    path("M6 74Q4 48 32 48H46Q46 68 58 66Q68 62 66 30H76Q82 46 80 58Q96 60 95 72H72L64 78H44Z", MINT)
    rect(14, 40, 35, 10, BROWN, r=5)
    tube("M72 28L56 24", 5, CHARCOAL)
    circle(76, 26, 7, YELLOW)
    line("M16 62H32M16 67H32", MINT.deep)


def city_car():
    path("M12 74Q6 50 20 46Q24 22 48 22Q68 22 74 46Q92 48 90 74Z", SKY)
    path("M28 46Q31 29 47 29Q62 29 67 46Z", GLASS, shade=0)
    tube("M47 29V46", 3, SKY, line=0)
    circle(84, 57, 4, YELLOW)
    tube("M10 72H92", 5, SILVER)
    wheels((28, 72), 75, 11)


def taxi():
    rect(38, 19, 20, 11, WHITE)
    with inside(poly("3 74 3 48 18 46 28 27 66 27 77 46 97 50 97 74", GOLD, r=6)):
        for step in range(16):
            rect(3 + 6 * step, 52 + 4 * (step % 2), 6, 4, CHARCOAL, r=0, flat=True)
    poly("25 46 32 33 46 33 46 46", GLASS, shade=0)
    poly("51 46 51 33 63 33 70 46", GLASS, shade=0)
    wheels((24, 76), 74, 11)


def bus():
    rect(4, 18, 92, 62, RED, r=9)
    windows((11, 31, 51, 71), (25,), 17, 14)
    windows((29, 50, 71), (52,), 17, 13)
    windows((11,), (52,), 12, 24, NAVY)
    line("M7 45.5H93", CREAM, 4)
    wheels((35, 76), 80, 10)


def tram():
    tube("M48 28L60 17L48 7M36 7H62", 3, IRON)
    wheels((22, 38, 62, 78), 83, 7, IRON, GOLD)
    rect(7, 34, 86, 30, CREAM)
    windows((12, 28, 44, 60, 76), (41,), 12, 17, SKY)
    rect(4, 61, 92, 20, FOREST, r=5)
    line("M12 71H88", GOLD, 2.6)
    rect(24, 25, 52, 8, WINE, r=4)
    rect(3, 30, 94, 8, WINE, r=4)
    circle(94, 69, 4, YELLOW)


def convertible():
    with turn(-10):
        rect(24, 35, 10, 20, CREAM, r=5)
        rect(40, 35, 10, 20, CREAM, r=5)
        poly("58 52 56 30 61 30 72 52", GLASS)
        path("M4 70L2 42L26 50H68Q96 50 98 70Z", ROSE)
        line("M8 56H88", WHITE, 2.6)
        circle(92, 59, 3.5, YELLOW)
        tube("M3 70H97", 4, GOLD)
        wheels((24, 76), 71, 12, hub=GOLD)
    sparkles("20 24 82 24")


def yacht():
    tube("M40 30L36 12", 3, SILVER)
    poly("36 11 20 15 37 21", RED)
    poly("28 44 32 28 54 28 64 44", WHITE, r=3)
    poly("14 62 18 41 66 41 80 62", WHITE, r=3)
    poly("37 33 52 33 56 38 36 38", NAVY, flat=True)
    poly("25 47 63 47 68 54 24 54", NAVY, flat=True)
    path("M4 61L98 55Q90 78 74 84H12Z", NAVY)
    tube("M5 61L97 55", 3.5, GOLD)
    dots("30 70 46 69 62 68", 3, GLASS)
    path("M2 82q8 -8 16 0q8 -8 16 0q8 -8 16 0q8 -8 16 0q8 -8 16 0q10 10 -4 10H10Q0 92 2 82Z", WATER)
    sparkles("80 28 8 34")


def plane():
    with turn(-20):
        poly("44 44 34 22 44 22 64 44", TEAL.dark, r=3)
        poly("6 48 0 22 11 22 28 44", TEAL, r=3)
        with inside(path("M3 44Q40 37 74 38Q96 42 100 54Q96 64 70 64H40Q14 60 3 44Z", WHITE)):
            line("M0 53Q50 59 100 57", GOLD, 4)
            poly("80 40 96 44 96 50 80 49", NAVY, flat=True)
        dots("36 47 47 47 58 47 69 47", 3.2, NAVY)
        poly("42 58 24 86 37 86 66 58", TEAL, r=3)
        rect(42, 68, 20, 10, GOLD, r=5)
    sparkles("56 12 86 66 12 80")


def town_house():
    rect(60, 12, 9, 18, BRICK)
    rect(26, 32, 48, 58, BRICK)
    poly("20 36 32 16 68 16 80 36", IRON, r=3)
    windows((33, 55), (42,), 12, 15)
    windows((55,), (66,), 12, 15)
    rect(32, 66, 15, 24, TEAL, r=4)


def apartments():
    block(14, 22, 58, 68, 18, SAND)
    rect(11, 19, 64, 7, CORAL)
    windows((20, 37, 54), (31, 51), 12, 13, SKY)
    windows((20, 54), (72,), 12, 11, SKY)
    tube("M19 45H67M19 65H67", 3.5, CORAL)
    rect(37, 72, 12, 18, WINE)
    cloud(82, 82, 12, 11, GREEN)


def skyscraper():
    rect(12, 48, 26, 44, TEAL)
    rect(62, 38, 26, 54, NAVY)
    windows((17,), (55, 66, 77), 10, 6, YELLOW)
    windows((73,), (45, 56, 67, 78), 10, 6, YELLOW)
    poly("45 18 50 -2 55 18", GOLD)
    rect(39, 14, 22, 14, GOLD)
    rect(32, 24, 36, 68, SKY, to=BLUE)
    windows((37, 47, 57), (30, 42, 54, 66), 6, 8)
    rect(42, 80, 16, 12, GOLD)
    sparkles("18 26 82 18")


def boutique():
    rect(12, 30, 76, 60, CREAM)
    rect(18, 52, 38, 32, GLASS, shade=0)
    poly("32 58 42 58 40 66 48 80 26 80 34 66", PURPLE)
    rect(62, 54, 20, 36, TEAL)
    dot(66, 73, 1.8, GOLD)
    rect(18, 16, 64, 16, TEAL, r=6)
    heart(50, 22, 9, GOLD)
    for stripe in range(6):
        x = 8 + 14 * stripe
        path(f"M{13 + 12.3 * stripe} 32h12.3L{x + 14} 48a7 6 0 0 1 -14 0Z",
             WHITE if stripe % 2 else ROSE, shade=0, line=ROSE.line)


def postbox():
    rect(24, 82, 52, 11, CHARCOAL)
    rect(28, 26, 44, 58, RED)
    sym("M50 8Q72 9 76 24H50", RED)
    rect(22, 22, 56, 7, GOLD, r=3.5)
    rect(35, 36, 30, 7, INK, shade=0)
    with at(52, 48, 12):
        rect(-11, -8, 22, 16, WHITE)
        line("M-9 -6L0 1L9 -6", STEEL)
    heart(50, 70, 8, GOLD)


chain("chengshi_yunshu", [roller_skate, skateboard, kick_scooter, bicycle, moped, city_car, taxi, bus,
                          tram, convertible, yacht, plane], first=64, last=92)
chain("chengshi_jianzao", [town_house, apartments, skyscraper], first=74, last=92)
chain("chengshi_dianpu", [boutique])
chain("chengshi_youxiang", [postbox])
