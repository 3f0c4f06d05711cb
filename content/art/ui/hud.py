"""The pictures on the buttons of the town and the board."""
from kit import *


def board():
    with turn(-6):
        rect(8, 12, 84, 80, WOOD, r=13)
        for row in range(2):
            for column in range(2):
                tile = CREAM if row == column else SAND
                rect(15 + 35.5 * column, 18.5 + 33.5 * row, 34.5, 32.5, tile, r=7, flat=True)
        sprout(32, 47, 24)
        sprout(68, 47, 24)
        coin(32, 68, 11)
        flower(68, 68, 15, CORAL)
    sparkles("92 14 8 84")


def town():
    rect(64, 14, 11, 24, BRICK)
    poly("19 48 50 22 81 48 81 88 19 88", CREAM)
    poly("5 52 50 10 95 52 86 60 50 27 14 60", RED, r=3)
    path("M29 88V68C29 56 48 56 48 68V88Z", TEAL)
    rect(56, 58, 17, 17, SKY, r=3)
    line("M64.5 59V74M57 66.5H72", WHITE, 2)
    cloud(80, 86, 13, 8, GREEN)


def garden():
    for x, y, colour, lean in [(28, 34, PINK, -18), (72, 34, PURPLE, 18), (50, 22, RED, 0)]:
        tube(f"M50 66L{x} {y + 6}", 3.5, GREEN)
        tulip(x, y, 15, colour, lean)
    leaf(46, 62, 30, -65, GREEN)
    leaf(54, 62, 30, 65, GREEN)
    poly("30 66 70 66 64 94 36 94", CLAY, r=3)
    rect(25, 58, 50, 12, CLAY.light, r=4)


def farm():
    poly("14 50 26 26 50 14 74 26 86 50 86 90 14 90", RED)
    tube("M10 53L24 25L50 12L76 25L90 53", 7, WHITE)
    rect(32, 56, 36, 34, WINE, r=1)
    line("M33 57H67V89H33ZL67 89M67 57L33 89", WHITE, 3.4)
    circle(50, 38, 8, STRAW)
    rect(72, 76, 23, 16, STRAW, r=4)


def lemon():
    leaf(58, 30, 36, 55, GREEN)
    leaf(54, 28, 28, -25, FOREST)
    with turn(-25):
        blob("8 58 20 40 50 30 80 40 93 58 80 76 50 86 20 76", YELLOW)
        shine("M28 47Q38 39 52 38")
        dots("62 70 70 63 54 75", 1.3, GOLD.dark)


def city():
    for x, top, width, colour in [(8, 42, 28, CORAL), (64, 32, 28, LILAC), (33, 10, 34, SKY)]:
        rect(x, top, width, 90 - top, colour, r=3)
        for y in range(top + 8, 76, 13):
            for left in (x + width / 2 - 9, x + width / 2 + 2):
                rect(left, y, 7, 8, YELLOW.light, r=1, flat=True)
    heart(76, 76, 16, RED)


def fortress():
    tube("M50 30V6", 2.5, IRON)
    poly("51 5 72 12 51 19", RED)
    poly("16 28 29 28 29 37 43 37 43 28 57 28 57 37 71 37 71 28 84 28 84 50 77 55 80 92 20 92 23 55 16 50", STONE)
    path("M38 92V74C38 58 62 58 62 74V92Z", BROWN)
    line("M27 62H36M64 52H73M44 48H55M68 76H75", STONE.dark, 2.4)


def season():
    for _ in mirrored():
        poly("36 56 52 62 40 96 33 85 21 88", TEAL)
    star(50, 42, 38, CORAL, points=14, inner=0.84)
    circle(50, 42, 25, CREAM)
    star(50, 43, 20, GOLD)


def tasks():
    rect(17, 13, 66, 80, WOOD, r=8)
    rect(24, 22, 52, 64, WHITE, r=3, shade=0)
    rect(36, 7, 28, 16, STEEL, r=5)
    for y in (37, 54, 71):
        line(f"M30 {y}l4 5l8 -10", GREEN, 4)
        line(f"M48 {y + 1}H69", SAND.dark, 4)


def mail():
    with turn(-8):
        rect(8, 22, 84, 58, CREAM, r=6)
        line("M12 76L40 50M88 76L60 50", SAND.dark, 2.4)
        poly("9 24 91 24 50 58", WHITE, r=4)
        heart(50, 54, 11, RED)


def friends():
    for x, y, coat, hair in [(67, 34, CORAL, STRAW), (35, 42, TEAL, BROWN)]:
        path(f"M{x - 25} {y + 48}C{x - 25} {y + 8} {x + 25} {y + 8} {x + 25} {y + 48}Z", coat)
        circle(x, y, 18, SKIN)
        path(f"M{x - 19} {y}C{x - 22} {y - 28} {x + 22} {y - 28} {x + 19} {y}Q{x + 4} {y - 4} {x - 3} {y - 11}"
             f"Q{x - 9} {y - 3} {x - 19} {y}Z", hair)
        dots([(x - 6, y + 3), (x + 6, y + 3)], 2, INK)
        line(f"M{x - 4} {y + 9}q4 4 8 0", INK, 1.8)


def guild():
    sym("M50 6C62 14 76 16 86 15C88 56 78 80 50 95", GOLD)
    sym("M50 15C60 21 70 23 78 23C79 55 71 74 50 86", BLUE)
    star(50, 48, 20, WHITE)


def update():
    gift(TEAL, GOLD)
    circle(78, 74, 18, GREEN)
    line("M78 84V65M70 72L78 64L86 72", WHITE, 5)


def fan_art():
    for foot in (22, 78):
        tube(f"M50 8L{foot} 94", 5, WOOD)
    rect(14, 18, 72, 52, WHITE, r=3)
    with inside(rect(19, 23, 62, 42, SKY.light, flat=True)):
        circle(67, 35, 7, YELLOW, flat=True)
        ellipse(32, 66, 34, 20, GREEN, flat=True)
        ellipse(72, 68, 28, 14, WATER, flat=True)
    rect(10, 68, 80, 7, WOOD)
    heart(84, 20, 11, RED)


for picture in (town, garden, farm, lemon, city, fortress, season, tasks, mail, friends, guild):
    item(f"hud_{picture.__name__}", picture, fit=88, ground=False)
for picture in (board, update, fan_art):
    item(f"hud_{picture.__name__}", picture, fit=92, ground=False, size=280)
