"""The Summer and Spring calendars: a picture for each corner of town that their shops dress, and the flash shop."""
import math

from kit import *

from _town_corners import fountain_basin

W, H = 180, 100


def sunny():
    rect(0, 0, W, H, SKY, r=10, to=SKY.light, shade=0)
    circle(152, 22, 13, YELLOW)
    cloud(50, 22, 26, 8, WHITE, puffs=5)
    rect(0, 80, W, 20, SAND, r=10, shade=0)


def blossom_sky():
    rect(0, 0, W, H, PINK.light, r=10, to=WHITE, shade=0)
    cloud(130, 20, 30, 8, WHITE, puffs=5)
    rect(0, 80, W, 20, GREEN.light, r=10, shade=0)


def petals(points, c):
    for x, y in points:
        flower(x, y, 5, c, petals=5, centre=YELLOW)


def fountain(sky, trim):
    def draw():
        sky()
        fountain_basin(WATER.light, top=46, spray=24)
        drop(90, 30, 6, WATER.light)
        trim()
    return draw


def mansion(sky, trim):
    def draw():
        sky()
        block(40, 40, 100, 44, 0, CREAM, top=CREAM)
        poly("34 42 90 16 146 42", BRICK.mix(ORANGE, .3))
        for x in (52, 76, 104, 128):
            rect(x - 7, 52, 14, 14, SKY.light, r=2)
        rect(82, 62, 16, 22, WOOD, r=2)
        tube("M36 44Q63 54 90 44Q117 54 144 44", 2, RED)
        for x in (50, 70, 110, 130):
            poly(f"{x - 4} 47 {x + 4} 47 {x} 55", YELLOW, flat=True)
        trim()
    return draw


def terrarium(sky, trim):
    def draw():
        sky()
        poly("44 84 44 46 90 22 136 46 136 84", SKY.light.mix(WHITE, .4), r=3)
        tube("M90 22V84M44 46H136M66 34V84M114 34V84", 2.4, IRON.light)
        for x, c in ((58, FOREST), (90, LIME), (122, FOREST)):
            for rot in (-50, 0, 50):
                leaf(x, 80, 22, rot, c)
        trim()
    return draw


def summer_trim():
    star(24, 60, 7, ORANGE)
    star(160, 64, 6, CORAL)


def spring_trim():
    petals([(22, 60), (158, 58), (40, 30)], PINK)


for key, drawing in (("Fountain", fountain), ("Mansion", mansion), ("Terrarium", terrarium)):
    sprite(f"summer_calendar_Summer_0_{key}", 360, 200, drawing(sunny, summer_trim), box=(W, H))
    sprite(f"summer_calendar_Spring_0_{key}", 360, 200, drawing(blossom_sky, spring_trim), box=(W, H))


def flash_shop():
    rect(14, 40, 72, 46, ORANGE, r=6)
    for i, x in enumerate(range(14, 86, 12)):
        rect(x, 28, 12, 16, (RED, WHITE)[i % 2], r=2)
    rect(40, 58, 20, 28, WOOD.light, r=2)
    path("M52 8L38 34H50L44 52L64 24H52L58 8Z", YELLOW)


item("summer_calendar_flash_shop", flash_shop, fit=88, ground=False)


def sun_face(happy):
    def draw():
        for i in range(10):
            a = math.radians(i * 36)
            tip = (50 + 44 * math.sin(a), 52 - 44 * math.cos(a))
            left = (50 + 31 * math.sin(a - 0.2), 52 - 31 * math.cos(a - 0.2))
            right = (50 + 31 * math.sin(a + 0.2), 52 - 31 * math.cos(a + 0.2))
            poly([left, tip, right], ORANGE, r=2)
        circle(50, 52, 28, YELLOW)
        for x in (40, 60):
            dot(x, 46, 3.4, BROWN)
        if happy:
            path("M38 58Q50 72 62 58Q50 64 38 58Z", RED.dark)
            for x in (34, 66):
                dot(x, 58, 4, CORAL.light)
        else:
            tube("M40 66Q50 58 60 66", 2.6, BROWN)
            drop(64, 56, 3.6, WATER.light)
    return draw


item("hud_summer_calendar_sad", sun_face(False), fit=86, ground=False)
item("hud_summer_calendar_happy", sun_face(True), fit=86, ground=False)


# The calendar's pack banner: a beach at noon behind the summer's pearl pack, and the open shell that is its icon.
BW, BH = 480, 110


def pearl_beach():
    rect(0, 0, BW, BH, SKY, r=12, to=SKY.light, shade=0)
    circle(430, 26, 16, YELLOW)
    cloud(120, 24, 34, 9, WHITE, puffs=6)
    cloud(300, 18, 26, 7, WHITE, puffs=5)
    rect(0, 62, BW, 22, WATER, r=0, to=WATER.light, shade=0)
    for x in range(0, BW, 40):
        tube(f"M{x} 66Q{x + 10} 60 {x + 20} 66", 2, WHITE)
    rect(0, 80, BW, 30, SAND, r=12, shade=0)
    for x, y in ((60, 94), (200, 98), (380, 92)):
        star(x, y, 5, ORANGE)


def pearl_shell():
    path("M18 44Q50 -4 82 44Q50 34 18 44Z", ROSE.light)
    for _ in around(50, 42, 5, start=-56, sweep=112):
        tube("M0 -4L0 -30", 1.8, ROSE)
    path("M12 60Q50 100 88 60Q50 68 12 60Z", PINK.light)
    for x, y, r in ((36, 66, 8), (52, 64, 10), (66, 68, 7)):
        circle(x, y, r, WHITE)
        shine(f"M{x - r * .5:.1f} {y - r * .3:.1f}Q{x - r * .2:.1f} {y - r * .7:.1f} {x + r * .2:.1f} {y - r * .6:.1f}")
    sparkles([(24, 30), (78, 26)])


sprite("summer_banner_pearl_pack", 960, 220, pearl_beach, box=(BW, BH))
item("summer_banner_pearl_pack_icon", pearl_shell, fit=86)
