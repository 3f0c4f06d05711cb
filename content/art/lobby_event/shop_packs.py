"""The seasons' holiday packs: a gift for Christmas and a basket of treats for Halloween, plain and grand, with the city's
buttons to them."""
from kit import *
from kit.treasure import *


def holly(x, y, scale=1):
    """Two holly leaves and three berries, for the top of a present."""
    with at(x, y, scale=scale):
        ellipse(-7, 0, 8, 4, FOREST)
        ellipse(7, 0, 8, 4, FOREST)
        for dx, dy in ((-3, -3), (3, -3), (0, 1)):
            circle(dx, dy, 3, RED)


def christmas_pack(grand):
    """A present wrapped in red with holly; the grand one stands beside a golden present, diamonds above."""
    if grand:
        glow(50, 54, 46, YELLOW)
        put(gift, 68, 60, 0.56, colour=GOLD, ribbon=RED)
        put(gift, 36, 58, 0.64, colour=RED, ribbon=GOLD)
        holly(36, 40, 0.9)
        for i, x in enumerate((50, 66, 82)):
            diamond(x, 18 - (i % 2) * 5, 7)
    else:
        put(gift, 50, 56, 0.8, colour=RED, ribbon=GOLD)
        holly(50, 36, 1.1)
    for x, y in ((12, 16), (88, 76), (14, 78)):
        star(x, y, 4, WHITE, points=6, inner=0.4)


def candy(x, y, colour, rot=0):
    with at(x, y, rot=rot):
        for _ in mirrored(axis=0):
            poly("6 0 14 -6 14 6", colour.light)
        ellipse(0, 0, 8, 6, colour)


def pumpkin(x, y, r):
    with at(x, y, scale=r / 20):
        tube("M0 -16C1 -22 4 -24 7 -24", 3, FOREST)
        for dx, rx in ((-9, 10), (9, 10), (0, 11)):
            ellipse(dx, 0, rx, 16, ORANGE)


def halloween_pack(grand):
    """A wicker basket of sweets with a pumpkin; the grand one spills gold coins and wears a witch's hat."""
    if grand:
        glow(50, 54, 46, PURPLE)
    tube("M20 50C20 10 80 10 80 50", 5, WOOD)
    pumpkin(40, 44, 14)
    candy(62, 42, PINK, rot=20)
    candy(54, 34, LIME, rot=-30)
    if grand:
        coin(26, 40, 7)
        coin(74, 34, 7)
        path("M32 32L40 10L48 32Z", PURPLE)
        rect(28, 30, 24, 4, PURPLE.dark, r=2)
    rect(16, 48, 68, 38, STRAW, r=8)
    for y in (58, 70):
        line(f"M18 {y}H82", STRAW.dark, 2)
    sparkles("12 20 90 64")


sprite("lobby_event_pack_Christmas_0_599", 300, 300, lambda: christmas_pack(False), box=(100, 100))
sprite("lobby_event_pack_Christmas_0_999", 300, 300, lambda: christmas_pack(True), box=(100, 100))
sprite("lobby_event_pack_Halloween_0_599", 300, 300, lambda: halloween_pack(False), box=(100, 100))
sprite("lobby_event_pack_Halloween_0_999", 300, 300, lambda: halloween_pack(True), box=(100, 100))
item("hud_christmas_pack", lambda: christmas_pack(False), fit=88, ground=False)
item("hud_halloween_pack", lambda: halloween_pack(False), fit=88, ground=False)


def shop_package(grand):
    """A sleigh-red sack of presents tied with gold; the grand one is a hamper with a bow and a star above."""
    glow(50, 56, 44, YELLOW if grand else SKY)
    if grand:
        rect(18, 48, 64, 36, STRAW, r=8)
        for y in (58, 70):
            line(f"M20 {y}H80", STRAW.dark, 2)
        put(gift, 36, 40, 0.42, colour=RED, ribbon=GOLD)
        put(gift, 62, 38, 0.46, colour=GREEN, ribbon=WHITE)
        tube("M20 50C20 14 80 14 80 50", 5, WOOD)
        star(50, 14, 9, YELLOW)
    else:
        path("M26 88C12 88 14 56 30 46L40 40H60L70 46C86 56 88 88 74 88Z", RED)
        path("M38 40C36 30 44 24 50 30C56 24 64 30 62 40Z", RED.dark)
        tube("M36 42H64", 5, GOLD)
        put(gift, 50, 30, 0.34, colour=GREEN, ribbon=GOLD)
        holly(32, 60, 0.8)
    for x, y in ((12, 18), (88, 24), (84, 82)):
        star(x, y, 4, WHITE, points=6, inner=0.4)


def shop_package_banner():
    rect(0, 0, 440, 100, RED.dark, r=16, to=NAVY, shade=0)
    cloud(330, 100, 170, 20, WHITE.mix(SKY, 0.2), puffs=8)
    dots("120 18 170 70 260 14 300 60 360 22 410 70 220 40", 3, WHITE)
    sparkles("140 30 390 40")


item("hud_christmas_shoppack", lambda: shop_package(False), fit=88, ground=False)
item("hud_christmas_shoppack_grand", lambda: shop_package(True), fit=88, ground=False)
sprite("lobby_event_shoppack_banner_Christmas_0", 880, 200, shop_package_banner, box=(440, 100))


def wreath(x, y, r, berries=True):
    """A ring of fir with a red bow at the bottom, as the town hangs on its gate."""
    with at(x, y, scale=r / 30):
        ring(0, 0, 22, 12, FOREST)
        for _ in around(0, 0, 12, start=8):
            leaf(-3, -22, 12, 70, GREEN)
            leaf(3, -20, 10, -110, FOREST.light)
        if berries:
            for _ in around(0, 0, 5, start=-80, sweep=160):
                circle(0, -24, 3.4, RED)
        bow(0, 24, 15, RED)


def lantern(x, y, scale=1):
    """A brass lantern with its candle lit."""
    with at(x, y, scale=scale):
        glow(0, 4, 26, YELLOW)
        ring(0, -30, 5, 2.6, BRASS)
        path("M-12 -20L0 -28L12 -20Z", BRASS)
        rect(-13, -21, 26, 5, BRASS.dark, r=2)
        rect(-11, -16, 22, 30, GLASS, r=3, alpha=0.85)
        rect(-4, -2, 8, 14, CREAM, r=2)
        flame(0, -6, 5)
        for dx in (-11, 11):
            rect(dx - 1.8, -16, 3.6, 30, BRASS, r=1)
        rect(-15, 14, 30, 6, BRASS.dark, r=2)


def sleigh(colour=RED, trim=GOLD):
    """A sleigh on golden runners, seen from the side, its high back on the left and its nose curled up on the
    right; its load is drawn first, down to y = 60."""
    tube("M12 88H76C88 88 94 80 90 70", 4.5, trim)
    for x in (28, 62):
        tube(f"M{x} 76V88", 3.5, trim)
    path("M10 34C8 50 10 66 18 78H72C84 78 88 64 88 52C88 44 92 40 95 45C97 37 88 32 83 40C79 47 78 58 68 60H30"
         "C25 52 24 42 22 34Z", colour)
    line("M17 68H80", trim, 3)
    dots("16 40 16 52", 1.8, trim)


def gate_gifts():
    """The gate's wreath with three small presents hung from its bow."""
    wreath(50, 40, 30, berries=False)
    for dx, colour, ribbon in ((-24, SKY, WHITE), (0, RED, GOLD), (24, GREEN, GOLD)):
        put(gift, 50 + dx, 76, 0.3, colour=colour, ribbon=ribbon)
    for x, y in ((12, 14), (88, 16)):
        star(x, y, 4, WHITE, points=6, inner=0.4)


def lantern_box():
    """The first of the gate's gifts: a small blue present with a lantern set on it."""
    put(gift, 40, 60, 0.76, colour=SKY, ribbon=WHITE)
    lantern(76, 54, 1.1)
    diamond(20, 16, 8)
    for x, y in ((86, 12), (12, 44)):
        star(x, y, 4, WHITE, points=6, inner=0.4)


def wreath_chest():
    """The second: a red chest with the gate's wreath on its lid."""
    with at(0, 6):
        chest(RED, GOLD, jewel=None)
    wreath(50, 36, 17)
    for i, x in enumerate((22, 78)):
        diamond(x, 16 + i * 4, 8)
    sparkles("12 70 90 62")


def sleigh_trunk():
    """The grandest: a sleigh loaded with a trunk and presents, diamonds above and a star."""
    glow(50, 50, 46, YELLOW)
    put(gift, 36, 46, 0.36, colour=GREEN, ribbon=GOLD)
    put(chest, 54, 42, 0.42, colour=WOOD, trim=GOLD, jewel=SKY)
    put(gift, 70, 50, 0.3, colour=SKY, ribbon=WHITE)
    put(sleigh, 50, 56, 0.96)
    for i, x in enumerate((34, 50, 66)):
        diamond(x, 14 - (i % 2) * 5, 7)
    star(86, 16, 6, YELLOW)


item("hud_christmas_multipack", gate_gifts, fit=88, ground=False)
for level, drawing in enumerate((lantern_box, wreath_chest, sleigh_trunk), 1):
    sprite(f"christmas_multipack_{level}", 300, 300, drawing, box=(100, 100))
