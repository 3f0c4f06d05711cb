"""Ornaments for the festive fir."""
from kit import *
from _garnish import eye, holly


def hanger(y):
    ring(50, y - 8, 5, 2.2, GOLD)
    rect(43, y - 4, 14, 9, GOLD)


def ribbon_bow():
    bow(50, 50, 40, ROSE)


def bauble():
    hanger(22)
    with inside(circle(50, 57, 32, RED)):
        line("M14 62" + "l6 -8l6 8" * 6, CREAM, 3.4)
    shine("M29 44Q33 36 41 33", 3.4)


def jingle_bell():
    circle(50, 58, 30, GOLD)
    tube("M21 54Q50 63 79 54", 4.5, GOLD)
    line("M38 72L47 86M62 72L53 86", GOLD.line, 3)
    dots("38 72 62 72", 4, GOLD.line)
    bow(50, 26, 23, FOREST)


def teardrop():
    hanger(14)
    with inside(sym("M50 17C58 26 76 30 76 48C76 66 54 72 50 96", SKY, to=PURPLE)):
        tube("M22 38Q50 46 78 38M22 58Q50 66 78 58", 3, GOLD)
    star(50, 52, 7.5, WHITE)
    shine("M34 34Q38 29 44 26")


def mitten():
    with turn(160):
        ring(50, 96, 6, 2.2, GOLD)
        with union(TEAL):
            rect(32, 12, 42, 64, r=20)
            ellipse(28, 52, 9, 17, rot=-32)
        line("M36 62" + "l4.5 -5l4.5 5" * 4, WHITE, 2.4)
        star(54, 36, 12, WHITE, points=6, inner=0.45, line=0)
        rect(31, 70, 44, 18, WHITE, r=7)


def fairy_lights():
    tube("M8 14Q50 40 88 16C104 14 100 52 88 52Q50 76 8 52", 3.4, FOREST)
    for x, y, rot, colour in ((20, 21, 200, RED), (48, 27, 180, GOLD), (75, 23, 164, SKY),
                              (20, 58, 200, LIME), (48, 64, 180, PINK), (76, 59, 160, ORANGE)):
        with at(x, y, rot):
            glow(0, -16, 17, colour.light)
            drop(0, -13, 8.5, colour)
            rect(-4.5, -6, 9, 8, FOREST)


def drum():
    with inside(cylinder(50, 44, 34, 34, RED, top=CREAM)):
        line("M16 52L28 84L39 58L50 88L61 58L72 84L84 52", CREAM, 2.4)
    tube("M16 45a34 11 0 0 0 68 0M16 78a34 11 0 0 0 68 0", 5.5, BLUE)
    for _ in mirrored():
        tube("M84 12L58 36", 4, WOOD)
        circle(58, 37, 5.5, GOLD)


def rocking_horse():
    tube("M26 50Q10 46 12 66", 6, BROWN)
    tube("M34 58L24 84M62 58L74 84", 7, CREAM)
    tube("M8 76Q50 104 92 76", 6, RED)
    tube("M70 14Q54 18 54 42", 8, BROWN)
    path("M22 54Q22 42 36 42H55L62 20L66 8L72 16L90 30Q92 42 82 40L74 36L72 56Q70 66 58 66H34Q22 66 22 54Z",
         CREAM)
    path("M36 41H54V50a9 9 0 0 1 -18 0Z", BLUE)
    line("M83 27L77 37L56 44", RED, 2.2)
    dot(73, 24, 2)


def nutcracker():
    for _ in mirrored():
        rect(51, 68, 10, 16, WHITE)
        rect(50.5, 81, 13, 13, CHARCOAL)
        rect(65, 45, 9, 22, RED, r=4)
        circle(69.5, 69, 4.4, SKIN)
    rect(35, 43, 30, 27, RED)
    rect(35, 64, 30, 5, GOLD)
    line("M43 52H57M43 58H57", GOLD, 2.4)
    rect(32, 22, 36, 20, WHITE, r=6)
    rect(37, 21, 26, 23, SKIN, r=6)
    rect(44, 38, 12, 9, WHITE)
    line("M41 36Q46 37 50 34Q54 37 59 36", INK, 2.6)
    dots("44 29 56 29", 1.9)
    poly("33 2 67 2 64 23 36 23", NAVY, r=3)
    star(50, 12, 7, GOLD)
    for x in (62, 26):
        rect(x, 42, 12, 5.5, GOLD)


def reindeer():
    tube("M26 66V90M36 68V90M54 68V90M63 64V90", 6, WOOD.dark)
    ellipse(16, 52, 7, 4.5, CREAM, rot=40)
    ellipse(43, 61, 26, 15, WOOD)
    dots("30 56 38 53 38 61", 2, CREAM)
    for _ in mirrored(64):
        tube("M69 26Q80 18 78 2M76 18L88 12M78 12L70 6", 3.6, CREAM)
        ellipse(82, 30, 8, 4.5, WOOD, rot=-20)
    tube("M52 52Q64 60 74 50", 6, FOREST)
    circle(64, 60, 4.5, GOLD)
    ellipse(64, 38, 16, 15, WOOD)
    ellipse(64, 45, 9, 6.5, CREAM, line=0)
    circle(64, 43, 4.6, RED)
    eye(57, 35)
    eye(71, 35)


def angel():
    for _ in mirrored():
        path("M54 46C64 26 84 20 96 22Q96 34 88 38Q92 48 80 52Q78 64 58 60Z", GOLD.light, to=GOLD)
    sym("M50 38H57L76 88Q62 95 50 94", WHITE, to=SKY.light)
    tube("M27 85Q50 95 73 85", 4, GOLD)
    circle(50, 27, 15, BRASS)
    circle(50, 31, 12, SKIN)
    line("M42 31q2.5 3 5 0M53 31q2.5 3 5 0M47 37q3 2 6 0", INK, 1.3)
    ring(50, 8, 13, 3, GOLD, ry=3.5)
    heart(50, 60, 8, RED)


def treetop_star():
    glow(50, 42, 50)
    poly("46 60 54 60 60 98 40 98", GOLD.dark)
    star(50, 44, 36, RED, rot=36, inner=0.5)
    star(50, 44, 46, GOLD)
    star(50, 44, 28, YELLOW, line=0.6)
    gem(50, 45, 10, RED)
    holly(50, 86, 18)
    sparkles("14 10 88 12 90 76")


chain("shu_zhuangshi", [ribbon_bow, bauble, jingle_bell, teardrop, mitten, fairy_lights, drum,
                        rocking_horse, nutcracker, reindeer, angel, treetop_star], first=60, last=92)
