"""Pictures behind a dialogue. baolei: the fortress."""
from kit import *

WALL = STONE.mix(SAND, 0.45)
SIGNATURES = [RED, BLUE, GREEN, PURPLE, ORANGE, TEAL, ROSE]


def battlements(x, y, width, height, merlons):
    step = width / (2 * merlons - 1)
    with union(WALL):
        rect(x, y, width, height, r=0.6)
        for index in range(merlons):
            rect(x + 2 * index * step, y - 3.4, step, 5, r=0.6)
    for stone_x, stone_y in scatter(x + width / 2, y + height / 2, width * 0.36, height * 0.42, 9):
        rect(stone_x - 1.8, stone_y, 3.6, 1.8, WALL.dark, r=0.6, flat=True, alpha=0.5)


def flag(x, y, colour):
    tube(f"M{x} {y}v-15", 0.7, BROWN)
    path(f"M{x} {y - 15}q5 -1 11 3q-6 1 -11 3.4Z", colour)


def tower(x, colour):
    flag(x + 9, 56, colour)
    battlements(x, 58, 18, 58, 3)
    path(f"M{x + 6.5} 72v-5a2.5 2.5 0 0 1 5 0v5Z", NAVY)


def banner():
    """The town's message to the island: a mill wheel, a heart and everybody's name."""
    line("M20 72Q54 78 88 72", BROWN, 0.6)
    path("M28 73.4Q54 77 80 73.4V96Q54 100 28 96Z", WHITE)
    ring(42, 83, 4.6, 1.2, WOOD)
    for _ in around(42, 83, 8):
        line("M0 0V-6.4", WOOD.dark, 0.8)
    heart(54, 83, 5, RED)
    poly("63.4 88 64.6 80 67.4 80 68.6 88", RED, r=0.3)
    glow(66, 79, 5)
    dot(66, 79, 1.5, GOLD)
    for index, colour in enumerate(SIGNATURES):
        line(f"M{31.5 + index * 6.6} {93 + index % 2}q1 -2.4 1.6 0t1.6 0t1.6 0", colour, 0.5)


@sprite("event_BG_baolei", 1512, 2688, box=(108, 192), line=0.3, density=0.6)
def fort_at_sunset():
    rect(0, 0, 108, 125, SKY, r=0, to=PINK.light.mix(CREAM), flat=True)
    glow(16, 84, 40, CREAM)
    for x, y, size in [(18, 30, 13), (88, 20, 15), (98, 48, 10)]:
        cloud(x, y, size, size * 0.36, WHITE, flat=True, alpha=0.8)
    ellipse(8, 118, 46, 26, MINT.dark, flat=True)
    ellipse(104, 118, 44, 22, MINT.dark, flat=True)
    flag(54, 46, GOLD)
    battlements(41, 48, 26, 40, 4)
    battlements(24, 72, 60, 44, 8)
    path("M47 116V108a7 7 0 0 1 14 0V116Z", BROWN)
    tower(12, RED)
    tower(78, TEAL)
    banner()
    path("M-4 118Q54 108 112 118V150H-4Z", LIME, to=GREEN)
    path("M48 113.6H60Q60 128 72 142H44Q52 128 48 113.6Z", SAND, flat=True)
    for x in (6, 28, 82, 102):
        cloud(x, 117, 8, 5, FOREST)
    path("M-4 138Q54 144 112 136V196H-4Z", WATER.light, to=BLUE, flat=True)
    for x, y in scatter(54, 166, 50, 20, 14):
        shine(f"M{x - 4} {y}h8", 0.7, 0.5)
