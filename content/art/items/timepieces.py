"""Hourglasses that skip time, and magic timers that speed it up."""
from kit import *

TIME_SAND = Colour("#3fd6d0")
BULBS = "M50 18H69C71 38 56 44 54 50C56 56 71 62 69 82H50"


def bulbs(sand=TIME_SAND):
    with inside(sym(BULBS, GLASS, shade=0.5)):
        sym("M50 32H66Q62 42 51 49H50", sand, line=0)
        line("M50 48V72", sand.dark, 2)
        path("M30 84Q36 70 50 66Q64 70 70 84Z", sand, line=0)
    shine("M37 24Q37 31 40 36", 2.2, 0.95)


def caps(colour, half_width=28):
    for y in (11, 80):
        rect(50 - half_width, y, 2 * half_width, 9, colour, r=4)


def time_sand():
    path("M16 78Q34 66 44 48Q50 40 56 48Q66 66 84 78Q50 90 16 78Z", TIME_SAND)
    dots("44 64 56 72 36 75 52 56 66 76", 1.5, WHITE)
    sparkles("28 46 72 44")


def sand_vial():
    with turn(28):
        rect(41, 6, 18, 14, WOOD)
        rect(36, 18, 28, 72, GLASS, r=13)
        path("M39 46L61 36V76A11 11 0 0 1 39 76Z", TIME_SAND, line=0)
        rect(33, 16, 34, 7, GLASS, r=3.5)
        dots("48 60 54 72 54 50", 1.4, WHITE)
        shine("M42 30V66")


def egg_timer():
    with turn(14):
        bulbs()
        caps(CORAL, 22)


def oak_hourglass():
    bulbs()
    for _ in mirrored():
        tube("M24 18V82", 5.5, WOOD)
    caps(WOOD, 32)


def brass_hourglass():
    ring(50, 5, 6, 3.5, BRASS)
    bulbs(SKY.dark)
    for _ in mirrored():
        tube("M24 18V82", 4, BRASS)
        for y in (28, 50, 72):
            circle(24, y, 5, BRASS)
        circle(27, 91, 5, BRASS)
    caps(BRASS, 33)


def captains_glass():
    sym("M50 78H56Q56 88 72 90V96H50", BROWN)
    for _ in around(50, 44, 8, 22.5):
        tube("M0 -34V-45", 5, BROWN)
    circle(50, 44, 34, NAVY, shade=0)
    ring(50, 44, 34, 6, BRASS)
    with at(50, 44, 22, 0.68, origin=(50, 50)):
        bulbs()
        caps(BRASS, 23)


def wings(colour):
    for _ in mirrored():
        for length, rot in ((24, -112), (32, -82), (42, -52)):
            with at(32, 54, rot):
                ellipse(0, -length / 2, 7, length / 2, colour)


def winged_hourglass():
    wings(WHITE)
    with at(50, 50, 0, 0.95, origin=(50, 50)):
        bulbs(ROSE)
        caps(SILVER, 25)
        heart(50, 7, 6, ROSE)


def royal_hourglass():
    poly("34 14 29 -6 41 2 50 -9 59 2 71 -6 66 14", GOLD)
    rect(24, 18, 52, 64, WINE, shade=0)
    bulbs(GOLD)
    for _ in mirrored():
        tube("M26 18C2 24 10 46 24 50C10 54 2 76 26 82", 5, GOLD)
        gem(23, 50, 7, RED)
    caps(GOLD, 32)
    dots("34 84.5 50 84.5 66 84.5 34 15.5 50 15.5 66 15.5", 2.3, RED)


def starlight_hourglass():
    circle(50, 50, 42, NAVY, to=PURPLE)
    dots("18 42 24 66 80 34 76 70 84 52 24 30", 1.4, WHITE)
    with turn(-22):
        tube("M2 52A48 13 0 0 1 98 52", 4, GOLD)
    bulbs(LILAC.dark)
    caps(GOLD, 27)
    with turn(-22):
        tube("M2 52A48 13 0 0 0 98 52", 4, GOLD)
    star(50, 7, 12, YELLOW)
    star(80, 50, 8, YELLOW)
    sparkles("10 16 90 86 90 10")


def cog(x, y, r, colour=BRASS, teeth=8):
    with union(colour):
        circle(x, y, r * 0.78)
        for _ in around(x, y, teeth):
            rect(-r * 0.18, -r, r * 0.36, r * 0.4, r=r * 0.08)
    circle(x, y, r * 0.44, PURPLE, line=0.7)
    star(x, y, r * 0.32, YELLOW, flat=True)


def clockwork():
    cog(66, 32, 22, SILVER)
    cog(76, 70, 15, COPPER, 6)
    cog(36, 60, 29)


def dial(x, y, r, rim=GOLD):
    with at(x, y, scale=r / 10):
        circle(0, 0, 10, rim)
        circle(0, 0, 7.9, CREAM, shade=0, line=0.7)
        for hour in range(12):
            dot(*polar(0, 0, 6.4, hour * 30), 0.4 if hour % 3 else 0.7, PURPLE)
        line("M-3 -2.2L0 0L3.4 -4.2", NAVY, 1.15)
        dot(0, 0, 1.1, ROSE)


def charmed_dial():
    star(50, 50, 40, LILAC, points=12, inner=0.76)
    dial(50, 50, 28, LILAC)


def pocket_watch():
    for step in range(7):
        ring(*polar(58, 44, 36, 5 + step * 16), 3.4, 2, GOLD)
    ring(46, 13, 8, 3.5, GOLD)
    rect(40, 18, 12, 10, GOLD)
    circle(46, 58, 34, GOLD)
    dial(46, 58, 29, PURPLE)


def alarm_clock():
    tube("M32 18Q50 0 68 18", 3.5, SILVER)
    for _ in mirrored():
        tube("M34 76L24 91", 6, GOLD)
        with at(27, 26, -36):
            path("M-15 4A15 14 0 0 1 15 4Z", GOLD)
    dial(50, 56, 33, PURPLE)


def moon(x, y, r):
    with at(x, y, scale=r / 10):
        path("M2 -10A10 10 0 1 0 9.5 4A8.5 8.5 0 0 1 2 -10Z", YELLOW)


def mantel_clock():
    moon(50, 15, 11)
    sym("M50 24C84 24 70 66 94 70V82H50", NAVY)
    for _ in mirrored():
        rect(10, 85, 12, 7, GOLD)
        star(21, 73, 5.5, YELLOW)
    rect(3, 80, 94, 7, GOLD, r=3)
    dial(50, 53, 22)


def cuckoo_clock():
    for x, y in ((34, 88), (66, 82)):
        line(f"M{x} 70V{y}", BRASS.deep, 2)
        ellipse(x, y + 3, 4.5, 8, BROWN)
    tube("M50 70V90", 2.5, GOLD)
    star(50, 91, 8, GOLD)
    poly("22 74 22 30 50 8 78 30 78 74", WOOD)
    tube("M12 36L50 4L88 36", 8, PURPLE)
    rect(17, 70, 66, 6, PURPLE)
    circle(50, 25, 9, WOOD.line, flat=True)
    poly("44 21 34 24 44 28", ORANGE, r=0.5)
    circle(49, 25, 7.5, SKY)
    dot(47, 23, 1.5)
    dial(50, 53, 18)
    for _ in mirrored():
        leaf(23, 66, 20, -38)


def clock_tower():
    for _ in mirrored():
        rect(14, 60, 18, 34, MARBLE)
        poly("9 62 23 36 37 62", BLUE, r=2)
        rect(20, 69, 6, 11, YELLOW, r=3)
    rect(31, 36, 38, 58, MARBLE)
    path("M41 94V84A9 9 0 0 1 59 84V94Z", PURPLE)
    path("M24 38Q42 26 50 2Q58 26 76 38Z", PURPLE)
    star(50, 4, 8, YELLOW)
    moon(50, 26, 5)
    dial(50, 54, 19)
    sparkles("16 20 84 22 72 8")


chain("shijian_tiaoguo", [time_sand, sand_vial, egg_timer, oak_hourglass, brass_hourglass,
                          captains_glass, winged_hourglass, royal_hourglass, starlight_hourglass],
      first=56, last=90)
chain("mofa_dingshiqi", [(cog, 50, 50, 30), clockwork, charmed_dial, pocket_watch,
                         alarm_clock, mantel_clock, cuckoo_clock, clock_tower], first=54, last=92)
