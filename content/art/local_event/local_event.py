from kit import *


def hourglass():
    """The fail popup's picture: the sand has run through, but the glass can still be turned."""
    rect(18, 6, 64, 10, WOOD, r=4)
    rect(18, 84, 64, 10, WOOD, r=4)
    for x in (24, 76):
        tube(f"M{x} 15V85", 4, WOOD.dark)
    path("M30 16H70C70 36 56 42 53 50C56 58 70 64 70 84H30C30 64 44 58 47 50C44 42 30 36 30 16Z", GLASS)
    path("M34 82C36 70 44 66 50 62C56 66 64 70 66 82Z", SAND, line=SAND.dark)
    line("M50 52V62", SAND.dark, 2)
    shine("M36 22Q38 32 45 38")


def rosette():
    """The badge of a story played to its end for the first time."""
    for _ in mirrored():
        poly("40 56 54 62 40 96 34 86 22 88", RED)
    star(50, 42, 38, GOLD, points=16, inner=0.86)
    circle(50, 42, 26, CREAM)
    star(50, 43, 17, RED)
    sparkles([(80, 14), (18, 20)])


item("event_hourglass", hourglass, fit=88, ground=False)
item("event_rosette", rosette, fit=88, ground=False)
