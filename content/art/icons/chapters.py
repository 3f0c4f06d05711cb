"""The emblem of each chapter in the quest list, named by its area group."""
from kit import *


def arch(x, y, width, height, colour):
    radius = width / 2
    path(f"M{x - radius} {y}v{radius - height}a{radius} {radius} 0 0 1 {width} 0V{y}Z", colour)


def house(walls, roof):
    rect(20, 48, 60, 42, walls)
    poly("8 52 50 14 92 52", roof, r=4)


def gate():
    for x in range(30, 71, 10):
        tube(f"M{x} 88V{30 + abs(x - 50) * 0.5}", 3.4, TEAL)
    tube("M22 56H78M22 78H78", 3.4, TEAL)
    tube("M18 44C26 12 74 12 82 44", 6, GOLD)
    for _ in mirrored():
        rect(8, 42, 18, 48, STONE)
        circle(17, 36, 7, STONE)


def coach_house():
    rect(64, 16, 11, 24, BRICK)
    house(CREAM, RED)
    arch(39, 90, 20, 30, TEAL)
    rect(57, 60, 15, 14, SKY)


def fountain():
    for _ in mirrored():
        tube("M50 30C56 6 80 16 80 62", 4.5, SKY)
    rect(44, 32, 12, 42, MARBLE)
    sym("M50 40H72Q68 54 50 54", MARBLE)
    sym("M50 68H92Q88 90 66 90H50", MARBLE)
    ellipse(50, 68, 39, 6, WATER)


def market():
    rect(18, 36, 64, 54, PINK)
    rect(26, 56, 26, 20, GLASS)
    rect(58, 56, 16, 34, TEAL)
    for index in range(5):
        path(f"M{20 + index * 12} 18h12L{26 + index * 16} 44a8 8 0 0 1 -16 0Z", WHITE if index % 2 else RED)


def glasshouse():
    with inside(sym("M50 18C78 20 88 44 88 84H50", GLASS)):
        cloud(50, 80, 30, 24, GREEN)
        line("M50 18V84M50 18Q30 36 30 84M50 18Q70 36 70 84M12 54H88", WHITE, 3)
    rect(8, 80, 84, 10, MARBLE)
    circle(50, 14, 5.5, GOLD)


def lemon_tree():
    rect(43, 56, 14, 34, BROWN)
    cloud(50, 40, 40, 30, GREEN)
    for x, y in ((30, 42), (50, 26), (52, 52), (71, 39)):
        ellipse(x, y, 8.5, 6.5, YELLOW, rot=-30)


def big_wheel():
    ring(50, 44, 30, 4, ROSE)
    for _ in around(50, 44, 6):
        line("M0 0V-30", ROSE.dark, 2.4)
    tube("M32 90L50 44L68 90", 5, CREAM)
    for index, colour in enumerate((GOLD, SKY, LIME, ORANGE, LILAC, TEAL)):
        circle(*polar(50, 44, 30, 30 + 60 * index), 8, colour)


def flower_bed():
    for x, y, colour in ((26, 40, RED), (50, 28, GOLD), (74, 40, PURPLE)):
        tube(f"M{x} {y}V72", 3.4, GREEN)
        tulip(x, y, 13, colour)
    rect(8, 66, 84, 22, WOOD, r=4)


def windmill():
    poly("36 36 64 36 74 92 26 92", RED, r=3)
    arch(50, 92, 16, 20, CREAM)
    for _ in around(50, 38, 4, start=45):
        rect(-3, -44, 16, 38, CREAM)
    circle(50, 38, 6, BROWN)


def pagoda():
    rect(28, 58, 44, 32, RED)
    rect(36, 30, 28, 24, RED)
    sym("M50 44H64Q74 58 94 56Q86 66 50 66", TEAL)
    sym("M50 12Q60 30 82 28Q76 38 50 38", TEAL)
    arch(50, 90, 16, 19, CREAM)
    circle(50, 11, 4.5, GOLD)


def maze():
    rect(10, 10, 80, 80, SAND, r=10)
    tube("M40 86H14V14H86V86H60V68H32V32H68V50H52", 9, FOREST)


def chapel():
    rect(18, 56, 64, 34, WHITE)
    poly("10 60 26 40 74 40 90 60", BLUE, r=3)
    rect(37, 30, 26, 60, WHITE)
    poly("32 34 50 2 68 34", BLUE, r=2)
    arch(50, 90, 15, 22, ROSE)
    heart(50, 48, 7.5, GOLD)


def mill_wheel():
    for _ in around(50, 48, 8):
        rect(-4, -40, 8, 40, WOOD.dark)
    ring(50, 48, 27, 8, WOOD)
    circle(50, 48, 8, IRON)
    cloud(50, 82, 44, 12, WATER, puffs=10)


def fort():
    tube("M50 40V8", 2.6, BROWN)
    poly("50 7 74 14 50 23", RED)
    with union(STONE):
        rect(26, 50, 48, 40)
        rect(44, 40, 12, 14)
        for _ in mirrored():
            rect(8, 38, 24, 52)
            rect(8, 29, 9, 12)
            rect(23, 29, 9, 12)
    arch(50, 90, 22, 28, BROWN)


def manor():
    circle(50, 24, 12, GOLD)
    rect(8, 48, 84, 42, CREAM)
    poly("4 52 14 32 86 32 96 52", NAVY, r=2)
    rect(34, 48, 32, 42, WHITE)
    poly("28 52 50 30 72 52", WHITE, r=2)
    arch(50, 90, 16, 26, RED)
    for _ in mirrored():
        rect(15, 60, 12, 18, YELLOW)


def lighthouse():
    glow(50, 24, 34)
    with inside(poly("38 34 62 34 69 86 31 86", WHITE)):
        rect(20, 44, 60, 12, RED, r=0, flat=True)
        rect(20, 68, 60, 12, RED, r=0, flat=True)
    rect(40, 18, 20, 16, YELLOW)
    poly("34 20 50 5 66 20", RED, r=2)
    rect(33, 32, 34, 5, NAVY)
    cloud(50, 88, 32, 8, STONE)


EMBLEMS = {
    "FrontGate": gate, "CH_Hall": coach_house, "CentralGarden": fountain, "Kiosk": market,
    "Terrarium": glasshouse, "LemonOrchard": lemon_tree, "FlowerGarden": big_wheel,
    "FlowerGardenCustom": flower_bed, "Farmland": windmill, "BotanicalGarden": pagoda, "MazeGarden": maze,
    "WeddingHall": chapel, "Reservoir": mill_wheel, "Fortress": fort, "Mansion": manor,
    "MysteryIsland": lighthouse,
}

for group, drawing in EMBLEMS.items():
    item(group, drawing, fit=88)
