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


def endless_energy():
    circle(50, 46, 40, NAVY, to=BLUE)
    ring(50, 46, 40, 5, GOLD)
    bolt(50, 38, 30)
    tube("M50 76C34 56 20 66 20 76S34 96 50 76S80 66 80 76S66 96 50 76Z", 7.5, YELLOW)
    sparkles("10 12 90 14")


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
