"""Product pictures of the shop, and the badges of the VIP tiers."""
from kit import *
from kit.treasure import *

PRODUCT_SIZE, REWARD_SIZE = 240, 140


def handful(piece, _colour):
    heap(piece, 50, 70, 19, (1, 2))


def pile(piece, _colour):
    heap(piece, 50, 76, 14, (1, 2, 3))
    sparkles("20 44")


def bagful(piece, colour):
    heap(piece, 50, 30, 11, (2, 3))
    sym("M50 38H72C90 54 92 90 66 90H50", colour)
    tube("M25 38Q50 46 75 38", 9, colour.light)
    piece(50, 66, 15)
    piece(84, 82, 10, rot=20)
    sparkles("14 24 86 22")


def barrelful(piece, colour):
    heap(piece, 50, 36, 10.5, (2, 3, 4))
    with inside(sym("M50 42H80Q88 66 78 92H50", WOOD)):
        line("M34 42Q30 66 36 92M50 42V92M66 42Q70 66 64 92", WOOD.deep, 1.4)
        tube("M12 54Q50 60 88 54M12 80Q50 86 88 80", 5.5, colour)
    tube("M20 43Q50 48 80 43", 5, WOOD)
    heap(piece, 80, 86, 9, (1, 2))
    piece(17, 85, 9, rot=-20)
    sparkles("12 18 88 14")


def chestful(piece, colour):
    open_chest(lambda: heap(piece, 50, 52, 10, (2, 3, 4, 5)), colour)
    for x in (16, 84):
        heap(piece, x, 88, 8, (1, 2))
    sparkles("8 12 92 30 72 20")


def cartful(piece, colour):
    glow(50, 40, 48)
    heap(piece, 50, 48, 9, (1, 2, 3, 4, 5, 6))
    poly("6 52 94 52 85 82 15 82", colour, r=5)
    rect(3, 49, 94, 8, GOLD, r=4)
    for x in (26, 74):
        circle(x, 83, 12, GOLD)
        circle(x, 83, 6, colour.dark, line=0.7)
    poly("39 75 36 62 44 67 50 59 56 67 64 62 61 75", GOLD, r=0.8)
    sparkles("14 22 88 26 74 6 28 6", 7)


def flask():
    bottle(ENERGY)
    bolt(51, 67, 16, YELLOW)


def flask_pair():
    put(flask, 68, 46, 0.85, 12)
    put(flask, 38, 52, 0.95, -8)
    bolt(84, 76, 14, rot=14)


def flask_crate():
    glow(50, 36, 44, SKY.light)
    for x, y, rot in ((26, 36, -12), (74, 36, 12), (50, 30, 0)):
        put(flask, x, y, 0.66, rot)
    crate()
    circle(50, 71, 16, NAVY)
    bolt(50, 70, 17)
    sparkles("8 16 92 14")


def spoils():
    heap(coin, 20, 86, 9, (1, 2))
    diamond(82, 84, 12, 14)


def parcel_pack():
    bolt(70, 30, 17, rot=18)
    heap(coin, 40, 36, 11, (1, 2))
    rect(18, 42, 64, 46, SAND.mix(WOOD, 0.4), r=4)
    tube("M50 43V87M19 63H81", 4, TEAL)
    bow(50, 62, 17, TEAL)


def basket_pack():
    tube("M20 60C16 0 84 0 80 60", 6, STRAW)
    bolt(68, 42, 19, rot=16)
    heap(coin, 36, 52, 11, (1, 2))
    diamond(58, 54, 13, 10)
    basket()
    bow(50, 72, 17, RED)
    sparkles("12 20")


def mixed_hoard():
    bolt(27, 32, 17, rot=-18)
    xp_star(74, 32, 14, rot=14)
    heap(coin, 50, 52, 9.5, (4, 5))
    diamond(51, 32, 16)


def chest_pack():
    open_chest(mixed_hoard, TEAL, SILVER)
    spoils()
    sparkles("8 12 92 14")


def royal_pack():
    poly("34 14 29 -4 41 3 50 -8 59 3 71 -4 66 14", GOLD)
    open_chest(mixed_hoard, PURPLE)
    put(gift, 88, 78, 0.4, 8)
    put(flask, 8, 70, 0.46, -8)
    heap(coin, 28, 89, 8, (1, 2))
    diamond(68, 88, 10, 14)
    sparkles("4 14 96 18 98 48", 7)


def free_gift():
    put(gift, 50, 50, 1, -6, colour=ROSE)
    sparkles("10 24 90 20 92 74")


TIER_COLOURS = (WOOD, SILVER, GOLD, MINT, SKY, PURPLE, CHARCOAL, RED)
TIER_STARS = {1: [(50, 49, 15)],
              2: [(41, 45, 10), (59, 45, 10)],
              3: [(40, 42, 9), (60, 42, 9), (50, 58, 9)]}


def vip_badge(tier):
    colour = TIER_COLOURS[tier]
    trim = GOLD if tier >= 5 else colour.light
    for _ in mirrored():
        if tier >= 4:
            for feather in range(min(tier - 1, 4), 0, -1):
                with at(32, 58, -22 - feather * 24):
                    ellipse(0, -18, 6.5, 21 - feather * 1.5, GOLD if tier >= 6 else WHITE)
        if tier >= 2:
            poly("36 66 24 92 35 89 41 97 52 74", (RED, BLUE)[tier % 2])
    if tier >= 6:
        poly("33 24 28 3 41 11 50 -3 59 11 72 3 67 24", GOLD if tier == 7 else SILVER)
    sym("M50 16Q62 24 77 23C79 52 72 72 50 84", trim)
    sym("M50 24Q60 30 70 30C71 52 66 66 50 76", colour, line=0.7)
    if tier == 0:
        leaf(42, 60, 27, 36, SAND)
    elif tier <= 3:
        for x, y, r in TIER_STARS[tier]:
            star(x, y, r, WHITE)
    else:
        gem(50, 49, 15, (WHITE, DIAMOND, MINT, SKY)[tier - 4])
    if tier == 7:
        dots("28 4 50 -2 72 4", 3.4, RED)
        sparkles("12 12 88 12 84 80")


# Rewards show the same hoards smaller: yingbi is a coin, zuanshi a diamond, dengji a grade.
for level, hoard in enumerate((handful, pile, bagful, barrelful, chestful, cartful), start=1):
    for product, reward, drawing in (("coins", "yingbi", (hoard, coin, RED)),
                                     ("diamonds", "zuanshi", (hoard, diamond, NAVY))):
        fit = 68 + 4 * level
        item(f"shop_{product}_{level}", drawing, fit, size=PRODUCT_SIZE)
        item(f"{reward}_dengji_{level}", drawing, fit, size=REWARD_SIZE)
for level, drawing in enumerate((flask, flask_pair, flask_crate), start=1):
    item(f"shop_energy_{level}", drawing, 68 + 7 * level, size=PRODUCT_SIZE)
for level, drawing in enumerate((parcel_pack, basket_pack, chest_pack, royal_pack), start=1):
    item(f"shop_pack_{level}", drawing, 72 + 5 * level, size=PRODUCT_SIZE)
item("shop_gift", free_gift, size=PRODUCT_SIZE)
item("Icon_Daily_Gift_Thing", free_gift, size=REWARD_SIZE)
for tier in range(len(TIER_COLOURS)):
    item(f"vip_badge_{tier}", (vip_badge, tier), 72 + 3 * tier, ground=False, size=180)
