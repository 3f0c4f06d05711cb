"""The posters of the ad placard: three businesses of the town."""
from kit import *


def poster(name, sky, scene):
    def drawing():
        with inside(rect(1, 1, 158, 138, sky, r=6, flat=True, to=sky.light)):
            scene()

    sprite(f"ad_poster_{name}", 800, 700, drawing, box=(160, 140), line=0.9, rim=0)


def rays(x, y, colour):
    for _ in around(x, y, 12):
        poly("0 0 -18 -140 18 -140", colour, r=0, flat=True, alpha=0.3)


def teacup():
    ellipse(0, 13, 21, 4.5, WHITE)
    ring(15, 1, 6, 3, WHITE)
    path("M-15 -7H15C15 7 9 13 0 13S-15 7 -15 -7Z", WHITE)
    ellipse(0, -7, 15, 3.4, COPPER, shade=0)
    heart(0, 4, 3.6, ROSE)


def tea():
    rays(70, 80, WHITE)
    rect(-5, 108, 170, 40, WHITE, shade=0)
    for x in range(0, 160, 20):
        rect(x, 109, 10, 40, CORAL, r=0, flat=True, alpha=0.45)
    shadow(64, 116, 36, 5)
    ring(29, 82, 15, 6, TEAL)
    path("M88 98C106 96 104 76 116 62L108 58C98 66 98 76 86 76Z", TEAL)
    ellipse(62, 86, 34, 30, TEAL)
    ellipse(62, 58, 19, 6, CREAM)
    circle(62, 50, 5, GOLD)
    flower(62, 88, 13, WHITE, petals=6)
    shine("M38 80Q41 69 50 65")
    with at(126, 106):
        teacup()
    for x in (120, 131):
        line(f"M{x} 92q-5 -6 0 -11t0 -11", WHITE, 2.4, alpha=0.9)
    line("M115 52q-6 -8 1 -15t1 -15", WHITE, 3, alpha=0.9)


def boat():
    circle(128, 28, 13, YELLOW, shade=0)
    cloud(32, 28, 20, 8, WHITE, line=0)
    blob("-20 80 15 54 55 66 95 58 135 50 180 80 80 100", LIME)
    rect(-5, 76, 170, 70, WATER, r=0, flat=True, to=BLUE)
    tube("M80 100V20", 2.6, BROWN)
    path("M84 24C106 44 116 68 116 92H84Z", CREAM)
    path("M76 38C62 56 54 74 50 92H76Z", CORAL)
    poly("81 12 97 17 81 22", RED, r=0.6)
    path("M36 98H126C120 114 110 120 98 120H60C48 120 40 112 36 98Z", WOOD)
    rect(34, 95, 94, 6, WHITE)
    ring(96, 109, 5, 3, RED)
    for x, y in ((10, 100), (34, 121), (66, 122), (98, 121), (132, 108), (20, 132), (120, 132)):
        line(f"M{x} {y}q5 4 10 0t10 0", WHITE, 1.8, alpha=0.85)


def lemon(x, y, rot):
    with at(x, y, rot):
        path("M-21 0C-17 -5 -12 -14 0 -14S17 -5 21 0C17 5 12 14 0 14S-17 5 -21 0Z", YELLOW)
        shine("M-10 -5Q-6 -9 0 -9", 2)


def lemonade():
    rays(80, 70, YELLOW)
    rect(-5, 112, 170, 40, WOOD)
    shadow(80, 122, 30, 4)
    tube("M84 100L94 24L110 16", 3.6, CORAL)
    path("M54 38H106L100 116Q99 122 93 122H67Q61 122 60 116Z", GLASS)
    path("M58.5 54H101.5L97 114Q96.5 118 92 118H68Q63.5 118 63 114Z", YELLOW, line=0)
    for x, y, rot in ((72, 66, 15), (88, 76, -20), (75, 90, 35)):
        with at(x, y, rot):
            rect(-6, -6, 12, 12, WHITE, flat=True, alpha=0.65)
    circle(54, 40, 15, YELLOW)
    for _ in around(54, 40, 8):
        poly("0 -2 -3.5 -11.5 3.5 -11.5", CREAM, r=0.8, flat=True)
    leaf(30, 102, 20, -30, GREEN)
    lemon(32, 114, -10)
    lemon(128, 116, 12)
    sparkles("124 50 26 66 136 78")


poster("tea", PINK, tea)
poster("boat", SKY, boat)
poster("lemon", MINT, lemonade)
