"""The packs on offer: their pictures, the bonus chest, the island's pass, the time capsule and the city's buttons."""
from kit import *
from kit.treasure import *


def starter_box():
    """A gift box for a new restorer, a trowel tied to its lid."""
    rect(16, 50, 68, 40, TEAL)
    rect(44, 50, 12, 40, CREAM, r=0.5)
    rect(11, 38, 78, 15, TEAL)
    rect(43, 38, 14, 15, CREAM, r=0.5)
    with at(64, 24, 38):
        tube("M0 -4V10", 3.5, WOOD)
        sym("M0 -26C7 -20 8 -12 7 -5H0", SILVER, axis=0)
    bow(42, 33, 20, CREAM)
    star(30, 70, 8, YELLOW)
    sparkles("86 20 10 30")


def pack(colour, ribbon, gems):
    """A wrapped pack, with as many diamonds on top as it is grand."""
    gift(colour, ribbon)
    for i in range(gems):
        diamond(50 + (i - (gems - 1) / 2) * 16, 18 - (i % 2) * 4, 8)


def bonus_chest(open_lid=False):
    if open_lid:
        open_chest(lambda: [diamond(38, 40, 10), diamond(60, 36, 12), coin(50, 50, 9)], WOOD, GOLD)
        sparkles("16 16 86 22 50 6")
    else:
        chest(RED, GOLD, jewel=SKY)
        for x, y in ((18, 18), (84, 20)):
            sparkle(x, y, 6)


def hamper():
    """A picnic hamper of goods: coins, a diamond and a bolt of energy."""
    tube("M24 58Q50 4 76 58", 5, WOOD)
    coin(36, 52, 10)
    diamond(56, 46, 11)
    bolt(70, 54, 10)
    basket(STRAW)
    bow(50, 62, 12, RED)


def island():
    """The lighthouse island across the water, with a ferry ticket in front. Drawn in a box of 100 by 62."""
    ellipse(50, 46, 48, 13, WATER, shade=0)
    blob("12 46 28 36 52 32 80 38 90 46 70 53 34 53", SAND)
    blob("30 41 40 32 58 30 70 37 56 43", GREEN)
    rect(53, 8, 9, 26, WHITE, r=2)
    rect(53, 14, 9, 5, RED, r=0.5, shade=0)
    rect(53, 24, 9, 5, RED, r=0.5, shade=0)
    rect(51, 3, 13, 6, NAVY, r=2)
    glow(57.5, 5, 10, YELLOW)
    with at(22, 52, -10):
        rect(-16, -8, 32, 16, GOLD, r=3)
        line("M-7 -8V8", GOLD.deep, 1.5, 0.6)
        star(4, 0, 4.5, RED)


def capsule(opened=False):
    """A brass capsule dug out of the ground, sealed or with its lid off."""
    ellipse(50, 86, 36, 7, SOIL, shade=0)
    with turn(-14):
        rect(30, 26, 40, 62, BRASS, r=14)
        line("M30 44H70M30 70H70", BRASS.deep, 1.6, 0.7)
        dots("36 57 64 57", 2.4, COPPER)
        if opened:
            glow(50, 26, 22, YELLOW)
            ellipse(50, 26, 18, 5, BRASS.deep, shade=0)
        else:
            rect(27, 18, 46, 14, COPPER, r=6)
            ring(50, 14, 5, 2.4, COPPER)
    if opened:
        with at(80, 30, 24):
            rect(-12, -8, 24, 16, COPPER, r=5)
        sparkles("20 20 84 62")


def statue():
    """The anniversary statue: a bird on a plinth, a ribbon with a one on it."""
    rect(28, 66, 44, 24, MARBLE, r=3)
    rect(24, 60, 52, 9, MARBLE.light, r=3)
    blob("36 58 34 40 44 26 58 22 66 30 62 46 56 58", SKY)
    circle(58, 26, 9, SKY)
    poly("66 25 74 28 66 31", GOLD)
    dot(60, 24, 1.6, INK)
    leaf(40, 42, 20, -120, SKY.mix(NAVY, 0.3))
    with at(50, 78):
        rect(-13, -7, 26, 14, RED, r=3)
        text(0, 5, "1", 12, WHITE)
    sparkles("16 24 86 16")


def decoration_offer():
    """A bench on a price tag: a decoration for the town."""
    poly("20 30 80 30 88 44 80 58 20 58", GOLD, r=4)
    dot(80, 44, 4, GOLD.deep)
    rect(22, 60, 56, 8, WOOD, r=2)
    rect(22, 44, 56, 8, WOOD, r=2)
    for x in (28, 70):
        rect(x, 66, 5, 22, IRON, r=2)
    sparkles("14 20 90 80")


def three_packs():
    put(pack, 28, 56, 0.56, colour=SKY, ribbon=CREAM, gems=1)
    put(pack, 72, 56, 0.56, colour=GREEN, ribbon=GOLD, gems=2)
    put(pack, 50, 48, 0.7, colour=PURPLE, ribbon=GOLD, gems=3)


def pearl_shell():
    """An open shell with its pearl."""
    path("M14 62Q50 98 86 62Z", CORAL)
    sym("M50 20C66 20 84 36 86 62H50", PINK)
    for angle in (-50, -25, 0, 25, 50):
        line(f"M50 60L{50 + 30 * (angle / 50):.0f} 28", PINK.deep, 1.4, 0.6)
    circle(50, 62, 12, WHITE)
    shine("M44 58Q46 54 50 54")
    sparkles("16 28 86 30")


def flash_sale():
    """A lightning bolt through a price tag: the sale that comes every few hours."""
    with turn(30):
        poly("50 4 80 32 80 94 20 94 20 32", RED, r=6)
        dot(50, 24, 6, CREAM)
    bolt(50, 60, 30, YELLOW)


def triple_pack():
    """Three parcels under the snow, tied in one ribbon."""
    put(gift, 30, 60, 0.5, colour=RED, ribbon=GOLD)
    put(gift, 70, 60, 0.5, colour=GREEN, ribbon=GOLD)
    put(gift, 50, 44, 0.6, colour=SKY, ribbon=WHITE)
    for x, y in ((14, 20), (86, 18), (30, 8), (72, 6)):
        star(x, y, 4, WHITE, points=6, inner=0.4)


sprite("offer_starter", 300, 300, starter_box, box=(100, 100))
sprite("offer_chest", 300, 300, hamper, box=(100, 100))
for level, (colour, ribbon) in enumerate(((SKY, WHITE), (GREEN, GOLD), (RED, GOLD)), 1):
    sprite(f"offer_triple_{level}", 300, 300, lambda c=colour, r=ribbon, g=level: pack(c, r, g), box=(100, 100))
sprite("offer_bonus_chest", 300, 300, bonus_chest, box=(100, 100))
sprite("offer_bonus_chest_open", 300, 300, lambda: bonus_chest(True), box=(100, 100))
sprite("offer_mystery_island", 520, 320, island, box=(100, 100 * 320 / 520))
sprite("offer_capsule_closed", 340, 340, capsule, box=(100, 100))
sprite("offer_capsule_open", 340, 340, lambda: capsule(True), box=(100, 100))
sprite("offer_anniversary_statue", 300, 300, statue, box=(100, 100))
item("hud_offer_decoration", decoration_offer, fit=86, ground=False)
item("hud_offer_packs", three_packs, fit=88, ground=False)
item("hud_offer_pearl", pearl_shell, fit=84, ground=False)
item("hud_flash_sale", flash_sale, fit=86, ground=False)
item("hud_triple_pack", triple_pack, fit=88, ground=False)


def dug_capsule():
    """The time capsule in the town: half out of its hole, a spade stuck in the heap beside it."""
    ellipse(44, 108, 34, 8, SOIL, shade=0)
    blob("60 108 70 90 84 86 92 104", SOIL.light)
    with at(84, 70, 18):
        tube("M0 -30V14", 3.5, WOOD)
        sym("M0 14C6 16 8 24 6 32H0", SILVER, axis=0)
    with turn(-20):
        rect(26, 40, 34, 64, BRASS, r=12)
        line("M26 58H60M26 84H60", BRASS.deep, 1.6, 0.7)
        rect(23, 32, 40, 13, COPPER, r=5)
    glow(44, 60, 30, YELLOW)


def booster_cart():
    """A little handcart of timers, with a stopwatch on its sign."""
    shadow(50, 110, 38, 6)
    rect(14, 62, 72, 32, WOOD, r=4)
    line("M16 74H84", WOOD.deep, 1.4, 0.6)
    circle(28, 100, 10, WOOD.deep)
    circle(72, 100, 10, WOOD.deep)
    dots("28 100 72 100", 3, IRON)
    tube("M20 62V26M80 62V26", 3.5, WOOD)
    with inside(rect(14, 8, 72, 22, SKY, r=5)):
        bolt(50, 19, 9, YELLOW)
    for x, colour in ((30, NAVY), (50, GOLD), (70, PURPLE)):
        circle(x, 56, 8, colour)
        circle(x, 56, 5, WHITE, shade=0)


sprite("life_time_capsule", 100, 120, dug_capsule, pivot=(0.5, 0.08), density=2, line=1.6)
sprite("life_booster_cart", 100, 120, booster_cart, pivot=(0.5, 0.08), density=2, line=1.6)
