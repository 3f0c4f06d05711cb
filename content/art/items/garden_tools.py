"""Garden tools, from a trowel to a tractor."""
from _garden import *


def secateurs():
    path("M52 52C64 40 68 26 60 14C58 28 50 36 44 44Z", STEEL)
    path("M50 54C30 42 30 18 44 4C46 22 56 34 58 46Z", SILVER)
    line("M43 70l3 -4 3 6 3 -6 3 6 3 -3", IRON, 1.8)
    for _ in mirrored():
        tube("M47 52C36 62 32 76 35 92", 9.5, RED)
    circle(50, 48, 7, BRASS)
    dot(50, 48, 2, BRASS.line)


def sickle():
    path("M46 62V52C80 50 84 14 52 10Q36 9 24 20C34 -6 78 -6 87 24C92 46 74 60 55 62Z", SILVER)
    shine("M58 5Q76 9 81 26", 2)
    grip(ORANGE, length=34)


def hoe():
    tube("M92 8L42 52", 7, WOOD)
    tube("M92 8L79 19.5", 9, BLUE)
    tube("M48 47L40 54C30 44 22 52 27 66", 6, BLUE)
    with at(29, 66, 14):
        with inside(path("M-20 4Q0 -8 20 4L24 26H-24Z", BLUE)):
            rect(-26, 16, 52, 12, SILVER, r=0, line=0.7)


def hedge_shears():
    for flip in mirrored():
        with at(50, 52, 25):
            tube("M0 0V18", 5, STEEL)
            rect(-6, 14, 12, 36, WOOD, r=6)
            rect(-6.5, 32, 13, 20, ORANGE, r=6)
            path("M-5 6V-54Q8 -42 7 -10L5 6Z", STEEL if flip else SILVER)
    circle(50, 51, 5.5, GOLD)


def hose_reel():
    tube("M24 90L44 48L66 90M20 90H70", 5, ORANGE)
    tube("M62 66C80 90 92 70 84 50", 6, GREEN)
    circle(44, 46, 33, ORANGE.dark)
    for radius in (28, 21.5, 15):
        ring(44, 46, radius, 5, GREEN)
    circle(44, 46, 10, ORANGE)
    tube("M44 46L32 58H25", 4, SILVER)
    with at(84, 48, -8):
        poly("-5 2 5 2 3 -16 -3 -16", GOLD)
    for x, y in ((80, 22), (90, 17), (82, 10)):
        drop(x, y, 2.8, WATER)


def wheelbarrow():
    tube("M60 62L68 84L74 60", 4.5, IRON)
    tube("M24 76L72 58L96 42", 5, WOOD)
    tube("M88 47L97 41", 7, CHARCOAL)
    cloud(44, 38, 28, 15, SOIL)
    sprout(46, 28, 20)
    poly("10 40 80 40 68 68 30 68", RED, r=6)
    tube("M9 40H81", 5.5, RED)
    shine("M24 49L31 60")
    wheel(24, 76, 14, GOLD)


def push_mower():
    tube("M42 66L72 14", 5.5, WOOD)
    tube("M60 9L86 20", 7, RED)
    wheel(66, 68, 16, RED.dark)
    with inside(rect(22, 56, 44, 27, IRON.dark, r=4)):
        for x in (16, 28, 40, 52):
            tube(f"M{x} 54C{x + 12} 60 {x + 4} 78 {x + 18} 85", 4, SILVER)
    tube("M22 55H64", 5, RED)
    wheel(20, 72, 18, RED)
    tuft(82, 90, 20)


def leaf_blower():
    tube("M52 40C54 16 84 16 86 42", 7, CHARCOAL)
    poly("50 46 54 64 12 78 7 66", IRON, r=2)
    poly("16 62 22 77 10 81 4 66", ORANGE)
    rect(54, 70, 34, 9, CHARCOAL, r=4)
    rect(44, 36, 50, 38, ORANGE, r=17)
    circle(72, 55, 13, CREAM)
    for _ in around(72, 55, 6):
        line("M0 -3Q4 -6 2 -10", IRON, 2)
    leaf(14, 52, 20, -20, GOLD)
    leaf(26, 36, 18, 35, RED)
    leaf(12, 26, 15, -45, LIME)


def motor_mower():
    tube("M60 62L82 18H95", 4.5, SILVER)
    tube("M85 18H96", 7, CHARCOAL)
    poly("62 48 92 44 94 72 64 76", FOREST, r=6)
    line("M72 54L87 52M72 61L88 59", MINT, 1.8)
    rect(24, 40, 32, 22, CHARCOAL, r=5)
    line("M30 50H50M30 55H50", STEEL, 1.8)
    rect(21, 34, 38, 11, GOLD, r=5)
    path("M4 78Q4 58 26 58H62Q72 58 72 78Z", RED)
    shine("M12 68Q16 63 26 63")
    wheel(19, 80, 10, GOLD)
    wheel(62, 78, 12, GOLD)


def garden_tractor():
    tube("M22 44V24Q22 20 17 19", 5, SILVER)
    tube("M48 48L55 30", 3.5, IRON)
    tube("M48 26L62 33", 4.5, CHARCOAL)
    path("M62 48V42H76L79 24Q88 21 88 28L85 50Z", GOLD)
    rect(14, 64, 60, 12, IRON)
    path("M6 70V52Q6 42 18 41L48 39L54 56H80V70Z", BLUE)
    line("M15 49L44 47", YELLOW, 3.4)
    line("M22 56V64M29 56V64M36 56V64", BLUE.line, 2)
    ellipse(7, 54, 4, 6, YELLOW)
    cloud(73, 70, 22, 22, CHARCOAL, puffs=14)
    wheel(73, 70, 19, GOLD)
    tube("M50 62C54 42 88 40 96 60", 6, BLUE)
    wheel(22, 79, 13, GOLD)
    sparkles("38 18 8 30")


chain("huayuan_gongju", [
    turned(trowel), turned(hand_fork), turned(secateurs, 35), turned(sickle, 20), hoe,
    turned(spade), turned(rake), turned(hedge_shears, 30), watering_can, hose_reel, wheelbarrow,
    push_mower, leaf_blower, motor_mower, garden_tractor], first=70)
