"""The garden toolbox: three levels of parts, then ever larger homes for the tools."""
from _garden import *


def loose_handle():
    with turn(-18):
        tube("M20 66V48Q20 36 32 36H68Q80 36 80 48V66", 7, STEEL)
        rect(30, 27, 40, 18, WOOD, r=8)
        line("M42 30V42M50 30V42M58 30V42", WOOD.deep, 1.4, 0.7)
        for _ in mirrored():
            circle(20, 68, 8.5, STEEL)
            dot(20, 68, 3, STEEL.line)


def parts():
    poly("22 80 22 44 36 18 46 18 60 44 60 80", WOOD.dark, r=4)
    dot(41, 30, 4, WOOD.line)
    for y, rot in ((64, -20), (80, -4)):
        with at(54, y, rot):
            rect(-36, -8, 72, 16, WOOD)
            line("M-20 -2H4M-4 3H20", WOOD.deep, 1.3, 0.6)
            dots("-30 0 30 0", 1.7, IRON.deep)


def trug(colour, contents=None):
    rect(16, 50, 68, 20, colour.deep, shade=0)
    tube("M16 26H84", 7, WOOD)
    if contents:
        contents()
    for _ in mirrored():
        path("M10 86V26Q10 18 16 18Q22 18 22 26V86Z", colour.dark)
    rect(9, 59, 82, 30, colour, r=4)
    line("M13 74H87", colour.deep, 1.4, 0.6)
    dots("16 66 84 66 16 82 84 82", 1.6, colour.line)


def two_tools():
    put(trowel, 38, 44, 0.72, -12)
    put(hand_fork, 63, 46, 0.68, 12)


def three_tools():
    put(trowel, 31, 42, 0.72, -16)
    put(hand_fork, 70, 42, 0.7, 16, colour=RED)
    put(packet, 51, 50, 0.42, 4, colour=ORANGE)
    flower(51, 51, 6, RED)


def painted_toolbox():
    trug(TEAL, three_tools)
    for side in (-1, 1):
        leaf(50 + 8 * side, 75, 17, 88 * side, LIME)
    flower(50, 74, 11, WHITE)


def gardeners_bag():
    tube("M32 46C30 8 70 8 68 46", 5, BROWN)
    put(rake, 72, 38, 0.6, 18, colour=RED)
    put(watering_can, 34, 34, 0.56, -6, colour=SKY)
    poly("14 44 86 44 92 90 8 90", FOREST, r=8)
    rect(11, 41, 78, 8, BROWN, r=4)
    put(trowel, 26, 62, 0.42, -6)
    put(hand_fork, 74, 62, 0.42, 6)
    for x in (13, 39, 65):
        rect(x, 66, 22, 20, SAND, r=5)
    flower(50, 76, 7.5, CORAL)


def garden_trunk():
    with inside(poly("16 54 12 18 88 18 84 54", GREEN, r=7)):
        rect(20, 25, 60, 34, GREEN.deep, flat=True)
    put(spade, 26, 42, 0.62, 166)
    put(rake, 74, 38, 0.64, 14, colour=ORANGE)
    put(watering_can, 50, 42, 0.5, colour=SKY)
    rect(10, 56, 80, 34, GREEN, r=4)
    line("M14 70H86M14 80H86", GREEN.deep, 1.3, 0.6)
    for _ in mirrored():
        rect(17, 56, 9, 34, BRASS, r=1)
    rect(7, 53, 86, 8, BRASS, r=3)
    circle(50, 70, 11, BRASS)
    leaf(45, 76, 16, 40, FOREST)


def potted(colour):
    pot()
    for rot in (-55, 55):
        leaf(50, 56, 28, rot)
    tube("M50 56V30", 4, GREEN)
    flower(50, 26, 19, colour)


def garden_cart():
    tube("M78 62L96 40", 5, WOOD)
    put(spade, 22, 32, 0.56, 164)
    put(rake, 68, 30, 0.56, 14, colour=RED)
    put(potted, 44, 34, 0.62, colour=PINK)
    tube("M72 72V90", 5, WOOD.dark)
    poly("6 48 84 48 79 76 11 76", TEAL, r=3)
    line("M12 58H80M14 67H78", TEAL.deep, 1.4, 0.7)
    tube("M6 48H84", 5.5, CREAM)
    cart_wheel(34, 75, 15, GOLD)
    flower(66, 63, 8, WHITE)


def potting_bench():
    with inside(rect(14, 10, 72, 48, CREAM, shade=0)):
        for x in range(-30, 90, 12):
            line(f"M{x} 10l48 48M{x + 48} 10l-48 48", SAND.dark, 1.6)
    for _ in mirrored():
        rect(10, 8, 7, 84, TEAL)
    rect(6, 5, 88, 7, TEAL)
    put(trowel, 56, 28, 0.34, 180)
    put(hand_fork, 73, 28, 0.34, 180, colour=RED)
    put(potted, 31, 35, 0.52, colour=ROSE)
    rect(12, 84, 76, 5, WOOD)
    put(sack, 32, 74, 0.3)
    put(watering_can, 64, 73, 0.34, colour=GOLD)
    rect(4, 54, 92, 9, WOOD)


def garden_shed():
    with inside(poly("16 90 16 40 50 14 84 40 84 90", TEAL)):
        for x in range(24, 84, 9):
            line(f"M{x} 14V90", TEAL.deep, 1.2, 0.6)
    tube("M8 44L50 10L92 44", 9, RED)
    circle(50, 33, 7, YELLOW, line=CREAM.line)
    line("M50 27V39M44 33H56", CREAM.line, 1.3)
    path("M36 90V58Q36 46 50 46Q64 46 64 58V90Z", CREAM)
    line("M40 60H60L40 82H60", SAND.dark, 2.2)
    circle(59, 71, 2.2, GOLD)
    put(spade, 79, 68, 0.44, 10)
    cloud(20, 81, 16, 11, GREEN)
    for x, y, colour in ((12, 78, PINK), (25, 75, YELLOW), (21, 86, WHITE)):
        flower(x, y, 5.5, colour)
    sparkles("14 16 88 18")


chain("huayuan_gongjuxiang", [
    loose_handle, parts, (trug, WOOD), (trug, WOOD, two_tools), painted_toolbox, gardeners_bag,
    garden_trunk, garden_cart, potting_bench, garden_shed], first=62, last=90)
