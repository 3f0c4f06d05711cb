"""The currencies as the HUD, price tags and rewards show them."""
from kit import *
from kit.treasure import *

ICON_SIZE = 96


def icon(name, drawing, size=ICON_SIZE):
    item(name, drawing, fit=92, ground=False, size=size, density=1.5)


def event_coin():
    cloud(50, 50, 44, 44, TEAL, puffs=12)
    circle(50, 50, 31, CREAM, shade=0)
    flower(50, 51, 25, CORAL)


def vip_point():
    star(50, 50, 46, WINE.mix(RED), points=3, inner=1)
    star(50, 50, 37, WINE, points=3, inner=1, shade=0, line=GOLD)
    poly("30 66 25 36 40 46 50 29 60 46 75 36 70 66", GOLD)
    dot(50, 56, 4, RED)


def season_point():
    circle(50, 50, 42, FOREST)
    ring(50, 50, 40, 7, GOLD)
    for index in around(50, 50, 4, 45):
        leaf(0, 0, 31, 0, (YELLOW, ORANGE, WHITE, PINK)[index], width=0.42)


# The endless mark crowns the bolt, so that a duration written in the picture's lower corner, as a pack's cell writes
# it, leaves it whole.
def endless_energy():
    circle(50, 54, 40, NAVY, to=BLUE)
    ring(50, 54, 40, 5, GOLD)
    bolt(50, 60, 28)
    tube("M50 22C34 2 20 12 20 22S34 42 50 22S80 12 80 22S66 42 50 22Z", 7.5, YELLOW)
    sparkles("10 86 90 84")


def crown():
    poly("16 78 6 28 30 48 50 16 70 48 94 28 84 78", GOLD, r=2)
    for x, y in ((7, 27), (50, 16), (93, 27)):
        circle(x, y, 6, YELLOW)
    rect(13, 72, 74, 13, GOLD.dark, r=5)
    gem(50, 57, 11, RED)


def advertisement():
    tube("M34 8L50 24L68 6", 4, STEEL)
    rect(6, 22, 88, 68, BLUE, r=14)
    rect(15, 31, 70, 50, WHITE, r=9, shade=0)
    poly("39 39 68 56 39 73", GREEN, r=4)


def scroll():
    with turn(-12):
        rect(22, 18, 56, 64, CREAM)
        for y in (10, 76):
            rect(10, y + 3, 80, 8, WOOD, r=4)
            rect(18, y, 64, 14, SAND.light, r=6)
        star(50, 51, 20, GOLD)


icon("icon_coin", (coin, 50, 50, 40))
icon("icon_diamond", (diamond, 50, 50, 40))
icon("icon_energy", (bolt, 50, 50, 40))
icon("icon_xp", (xp_star, 50, 50, 40))
icon("icon_event_coin", event_coin)
icon("icon_vip_point", vip_point)
icon("icon_season_xp", season_point)

icon("Icon_Physical_strength", (bolt, 50, 50, 40), size=120)
icon("shijian_yingbi_dengji_1", event_coin, size=120)
icon("huoli_wuqiong", endless_energy, size=140)

icon("Icon_gold", (coin, 50, 50, 40), size=64)
icon("Icon_Banknote_Mark", (diamond, 50, 50, 40), size=64)
icon("Icon_advertisement", advertisement, size=64)
icon("Icon_crown", crown)
icon("Icon_Book_roll", scroll, size=120)
