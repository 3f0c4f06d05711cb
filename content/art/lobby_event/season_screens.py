"""The seasons' own screens: the city's buttons to Halloween's points and shop, and each season's banner."""
from kit import *


def jack_o_lantern(x, y, r):
    """A carved pumpkin lit from inside, its face glowing."""
    with at(x, y, scale=r / 40):
        tube("M0 -34C2 -44 8 -48 14 -48", 5, FOREST)
        for dx, rx in ((-20, 20), (20, 20), (0, 22)):
            ellipse(dx, 0, rx, 34, ORANGE)
        line("M-10 -30Q-14 0 -10 30M10 -30Q14 0 10 30", ORANGE.dark, 2.2)
        for side in (-1, 1):
            poly([(side * 8, -8), (side * 24, -8), (side * 16, -20)], YELLOW, flat=True)
        poly("-24 8 -12 14 -6 8 0 16 6 8 12 14 24 8 14 24 -14 24", YELLOW, flat=True)


def point_button():
    glow(50, 54, 44, ORANGE)
    jack_o_lantern(48, 58, 36)
    star(82, 22, 9, YELLOW)
    sparkles("14 24 86 76")


def shop_button():
    # A little stall with a striped awning, candy on its counter.
    rect(16, 46, 68, 44, WOOD, r=4)
    rect(22, 52, 56, 22, PURPLE.dark, r=3)
    with inside(path("M8 48L16 16H84L92 48Z", PURPLE)):
        for x in range(16, 92, 22):
            path(f"M{x} 0H{x + 11}L{x + 7} 60H{x - 4}Z", ORANGE, flat=True)
    for x in range(12, 92, 16):
        circle(x + 4, 49, 7, PURPLE.light)
    jack_o_lantern(36, 70, 14)
    put(lambda: circle(50, 50, 30, YELLOW), 62, 64, 0.34)
    rect(18, 86, 64, 8, WOOD.dark, r=3)


def bat(x, y, size, rot=0):
    with at(x, y, rot=rot, scale=size / 20):
        for _ in mirrored(axis=0):
            path("M0 -2C6 -10 14 -12 22 -6C18 -4 16 0 18 4C14 2 10 2 8 6C6 2 2 0 0 2Z", CHARCOAL)
        ellipse(0, 0, 5, 7, CHARCOAL)


def halloween_banner():
    rect(0, 0, 420, 120, NAVY.mix(PURPLE, 0.55), r=16, to=PURPLE, shade=0)
    circle(340, 40, 26, CREAM)
    circle(330, 36, 6, SAND, flat=True)
    cloud(80, 108, 120, 26, PURPLE.dark, puffs=7)
    cloud(320, 112, 130, 22, NAVY, puffs=7)
    for x, y, s in ((150, 30, 12), (196, 18, 9), (250, 40, 11)):
        bat(x, y, s)
    for x, r in ((46, 22), (94, 16), (372, 20)):
        jack_o_lantern(x, 96 - r * 0.6, r)
    sparkles("24 22 120 52 286 20 400 80")


def pine_tree(x, y, h):
    with at(x, y, scale=h / 60):
        rect(-4, -6, 8, 10, WOOD, r=1)
        for i, w in enumerate((26, 20, 13)):
            poly([(-w, -6 - i * 16), (w, -6 - i * 16), (0, -30 - i * 16)], FOREST, r=3)
        path("M-20 -12L20 -12", WHITE, flat=True)


def christmas_banner():
    rect(0, 0, 420, 120, NAVY, r=16, to=BLUE, shade=0)
    cloud(110, 114, 150, 24, WHITE, puffs=8)
    cloud(330, 116, 140, 20, WHITE.mix(SKY, 0.2), puffs=8)
    for x, h in ((40, 64), (80, 46), (350, 58), (390, 42)):
        pine_tree(x, 100, h)
    star(210, 30, 16, YELLOW)
    dots("130 20 160 56 250 18 290 50 320 24 60 30 380 20", 3, WHITE)
    sparkles("196 60 270 30")


item("hud_halloween_point", point_button, fit=88, ground=False)
item("hud_halloween_shop", shop_button, fit=88, ground=False)
sprite("lobby_event_banner_Halloween_0", 840, 240, halloween_banner, box=(420, 120))
sprite("lobby_event_banner_Christmas_0", 840, 240, christmas_banner, box=(420, 120))


def blossom_banner():
    rect(0, 0, 420, 120, SKY.light, r=16, to=MINT.light, shade=0)
    cloud(100, 112, 150, 24, LIME, puffs=8)
    cloud(330, 114, 140, 22, GREEN.light, puffs=8)
    for x, y, r in ((50, 46, 30), (372, 40, 34)):
        rect(x - 5, y, 10, 60, WOOD, r=3)
        cloud(x, y, r, r * 0.8, PINK.light, puffs=7)
    for x, y in ((120, 30), (170, 60), (230, 26), (290, 56), (330, 20)):
        flower(x, y, 9, PINK, petals=5, centre=GOLD)
    sparkles("200 80 260 40")


def egg(x, y, r, colour, band):
    with inside(ellipse(x, y, r * 0.78, r, colour)):
        rect(x - r, y - r * 0.2, 2 * r, r * 0.36, band, flat=True)
        dots(f"{x - r * 0.35} {y + r * 0.45} {x + r * 0.35} {y + r * 0.45}", r * 0.12, WHITE)


def easter_banner():
    rect(0, 0, 420, 120, YELLOW.light, r=16, to=LIME.light, shade=0)
    cloud(210, 116, 230, 26, GREEN.light, puffs=10)
    for x, r, c, b in ((52, 26, LILAC, YELLOW), (96, 20, SKY, PINK), (330, 24, PINK, SKY), (376, 20, YELLOW, LILAC)):
        egg(x, 96 - r, r, c, b)
    for x, y in ((160, 40), (220, 24), (270, 50)):
        flower(x, y, 10, WHITE, petals=6, centre=GOLD)
    sparkles("130 20 300 24")


def summer_banner():
    rect(0, 0, 420, 80, SKY, r=16, to=SKY.light, shade=0)
    rect(0, 70, 420, 30, WATER, r=0, shade=0)
    rect(0, 96, 420, 24, SAND, r=16, shade=0)
    circle(350, 34, 22, YELLOW)
    cloud(90, 30, 50, 14, WHITE, puffs=5)
    cloud(220, 22, 40, 12, WHITE, puffs=4)
    for x in (40, 120):
        tube(f"M{x} 112Q{x - 6} 80 {x + 6} 60", 5, WOOD)
        for rot in (-60, -20, 20, 60):
            leaf(x + 6, 60, 30, rot, FOREST)
    star(300, 104, 9, ORANGE)
    sparkles("260 84 390 90")


sprite("lobby_event_banner_Spring_0", 840, 240, blossom_banner, box=(420, 120))
sprite("lobby_event_banner_Easter_0", 840, 240, easter_banner, box=(420, 120))
sprite("lobby_event_banner_Summer_0", 840, 240, summer_banner, box=(420, 120))
