"""The seasons' calendars and notices: the Christmas calendar's tiles, its city button and the notice buttons."""
from kit import *

from _town_corners import fountain_basin

W, H = 180, 100


def night(ground=WHITE):
    rect(0, 0, W, H, NAVY, r=10, to=BLUE, shade=0)
    dots("14 12 40 26 70 10 120 16 150 30 168 12 96 30", 1.6, WHITE)
    cloud(90, 98, 110, 16, ground, puffs=9)


def flakes(points):
    for x, y in points:
        star(x, y, 3.2, WHITE, points=6, inner=.35, flat=True)


def wreath(x, y, r):
    ring(x, y, r, r * 0.5, FOREST)
    dots(f"{x - r * .6} {y - r * .5} {x + r * .7} {y - r * .3} {x} {y + r * .8}", r * 0.18, RED)
    bow(x, y + r * 0.9, r * 0.45, RED)


def front_gate():
    night()
    for side in (-1, 1):
        rect(90 + side * 56 - 9, 28, 18, 62, BRICK, r=2)
        rect(90 + side * 56 - 11, 24, 22, 8, STONE, r=2)
        cloud(90 + side * 56, 24, 12, 4, WHITE, puffs=4)
    for x in range(50, 132, 10):
        tube(f"M{x} 88V40", 2.6, IRON)
        circle(x, 38, 2.4, GOLD)
    tube("M48 52Q90 30 132 52", 3, IRON)
    wreath(90, 60, 12)
    flakes([(28, 40), (160, 50), (70, 20), (112, 24)])


def fountain():
    night()
    fountain_basin(SKY.light, top=44, spray=20)
    cloud(90, 44, 20, 5, WHITE, puffs=5)
    for i, x in enumerate(range(40, 142, 14)):
        dot(x, 74 - (i % 2) * 3, 2.6, (GOLD, RED, LIME)[i % 3])
    star(90, 30, 7, YELLOW)
    flakes([(24, 30), (156, 38), (130, 18)])


def mansion():
    night()
    block(40, 40, 100, 48, 0, CREAM, top=CREAM)
    poly("34 42 90 14 146 42", BRICK.mix(RED, .3))
    cloud(90, 22, 30, 5, WHITE, puffs=5)
    for x in (52, 76, 104, 128):
        rect(x - 7, 52, 14, 16, YELLOW.light, r=2)
    rect(82, 64, 16, 24, WOOD, r=2)
    wreath(90, 58, 6)
    line("M36 44Q63 54 90 44Q117 54 144 44", FOREST, width=3)
    dots("50 48 70 49 110 49 130 48", 2, RED)
    flakes([(18, 26), (164, 22), (160, 60)])


def terrarium():
    night()
    with faded(0.85):
        path("M44 88V52Q90 14 136 52V88Z", GLASS)
    line("M90 24V88M66 34V88M114 34V88M44 62H136", WHITE.mix(SKY, .4), width=1.6)
    for x, c in ((60, RED), (90, RED.light), (120, RED)):
        leaf(x, 80, 14, -40, FOREST)
        leaf(x, 80, 14, 40, FOREST)
        flower(x, 72, 8, c, petals=5, centre=GOLD)
    cloud(90, 30, 26, 5, WHITE, puffs=5)
    flakes([(24, 40), (156, 30), (30, 16)])


def winter_flowers():
    night()
    for x, y, r in ((56, 66, 12), (90, 56, 15), (124, 66, 12), (72, 80, 9), (108, 80, 9)):
        tube(f"M{x} 92V{y}", 2.4, FOREST)
        flower(x, y, r, WHITE.mix(PINK, .25), petals=5, centre=GOLD)
    flakes([(24, 30), (156, 26), (120, 20), (40, 16)])


def season_pass():
    night()
    rect(46, 30, 88, 54, CREAM, r=6)
    for x in (46, 134):
        cylinder(x, 28, 7, 58, WOOD)
    line("M60 46H120M60 58H120M60 70H104", SAND.dark, width=2.4)
    star(118, 70, 11, GOLD)
    sparkles("34 22 150 20 150 80")


def advent_calendar():
    rect(12, 14, 76, 78, WOOD, r=6)
    rect(18, 20, 64, 66, RED.dark, r=4)
    for row in range(3):
        for col in range(3):
            x, y = 22 + col * 20, 24 + row * 20
            if (row, col) == (1, 1):
                rect(x, y, 16, 16, NAVY, r=2)
                star(x + 8, y + 8, 6, YELLOW)
            else:
                rect(x, y, 16, 16, (CREAM, GOLD.light)[(row + col) % 2], r=2)
                dot(x + 12, y + 8, 1.4, BROWN)
    cloud(50, 14, 40, 7, WHITE, puffs=7)
    bow(50, 92, 9, GREEN)


def notice(emblem):
    def draw():
        rect(14, 26, 72, 52, CREAM, r=6)
        path("M14 30L50 58L86 30", SAND.dark, flat=True)
        line("M16 30L50 56L84 30", SAND.dark, width=2)
        circle(50, 60, 14, RED)
        emblem(50, 60)
    return draw


def pumpkin_seal(x, y):
    ellipse(x, y + 1, 9, 7, ORANGE)
    tube(f"M{x} {y - 6}V{y - 10}", 2, FOREST)


def blossom_seal(x, y):
    flower(x, y, 8, PINK.light, petals=5, centre=GOLD)


def egg_seal(x, y):
    ellipse(x, y, 6, 8, SKY.light)
    rect(x - 6, y - 1, 12, 3, YELLOW, flat=True)


def sun_seal(x, y):
    circle(x, y, 6, YELLOW)
    dots(" ".join(f"{x + 9 * dx} {y + 9 * dy}" for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))), 1.8, YELLOW)


def lighthouse_seal(x, y):
    poly(f"{x - 4} {y + 8} {x - 2} {y - 6} {x + 2} {y - 6} {x + 4} {y + 8}", WHITE)
    rect(x - 3, y - 1, 6, 3, RED.light, flat=True)
    dot(x, y - 8, 2.4, YELLOW)


for key, drawing in (("FrontGate", front_gate), ("Fountain", fountain), ("Mansion", mansion),
                     ("Terrarium", terrarium), ("WinterFlowers", winter_flowers), ("SeasonPass", season_pass)):
    sprite(f"calendar_Christmas_0_{key}", 360, 200, drawing, box=(W, H))

item("hud_christmas_calendar", advent_calendar, fit=88, ground=False)
for key, seal in (("Halloween_0", pumpkin_seal), ("Spring_0", blossom_seal), ("Easter_0", egg_seal),
                  ("Summer_0", sun_seal), ("Anniversary1st", lighthouse_seal)):
    item(f"hud_notice_{key}", notice(seal), fit=86, ground=False)


def anniversary_banner():
    rect(0, 0, 420, 120, PURPLE.mix(CORAL, .35), r=16, to=CORAL.light, shade=0)
    rect(0, 88, 420, 32, WATER, r=16, shade=0)
    cloud(330, 100, 60, 14, STONE, puffs=5)
    poly("318 98 326 30 346 30 354 98", WHITE)
    for y in (44, 64, 84):
        rect(322, y, 28, 7, RED, flat=True)
    rect(320, 22, 32, 10, CHARCOAL, r=2)
    glow(336, 18, 26, YELLOW)
    circle(336, 18, 7, YELLOW)
    line("M20 20Q120 50 220 20Q270 34 310 26", CHARCOAL, width=1.6)
    for i, x in enumerate(range(34, 300, 26)):
        y = 24 + 12 * (1 - ((x - 120) / 100) ** 2) if x < 220 else 22 + 4 * ((x - 220) / 45)
        poly(f"{x - 7} {y} {x + 7} {y} {x} {y + 14}", (GOLD, SKY, PINK, LIME)[i % 4], r=1)
    for x in (60, 150, 240):
        with at(x, 76):
            rect(-8, -14, 16, 20, YELLOW.light, r=4)
            rect(-10, -16, 20, 4, BROWN, r=1)
    sparkles("110 54 200 64 390 40")


sprite("lobby_event_banner_Anniversary1st", 840, 240, anniversary_banner, box=(420, 120))


def spring_dress():
    tube("M20 80Q46 60 82 26", 4, WOOD)
    for x, y in ((34, 66), (52, 52), (68, 38), (80, 28)):
        leaf(x, y, 16, 30, GREEN)
        flower(x - 4, y - 6, 10, PINK.light, petals=5, centre=GOLD)


def summer_dress():
    circle(40, 40, 18, YELLOW)
    dots("40 12 40 68 12 40 68 40 20 20 60 60 20 60 60 20", 3.4, YELLOW)
    with at(66, 70, rot=-20):
        sym("M0 -16C10 -16 16 -4 16 6C16 12 10 16 0 16", CORAL.light, axis=0)
        line("M0 -14V14M-8 -10L-4 12M8 -10L4 12", CORAL, width=1.6)


def anniversary_dress():
    line("M50 6V20", CHARCOAL, width=2)
    rect(38, 20, 24, 6, BROWN, r=2)
    rect(34, 26, 32, 44, YELLOW.light, r=10)
    glow(50, 48, 26, YELLOW)
    line("M42 30V66M58 30V66", GOLD.dark, width=1.6)
    rect(38, 70, 24, 6, BROWN, r=2)
    for x, c in ((24, SKY), (76, PINK)):
        poly(f"{x - 8} 82 {x + 8} 82 {x} 96", c, r=1)


item("lobby_event_dress_Spring_0", spring_dress, fit=94, ground=False, size=180)
item("lobby_event_dress_Summer_0", summer_dress, fit=94, ground=False, size=180)
item("lobby_event_dress_Anniversary1st", anniversary_dress, fit=94, ground=False, size=180)
