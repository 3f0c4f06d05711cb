"""The land, water and sky of the title and the prelude. The town's own sprites stand on them.

The picture is drawn in tens of canvas units around a 108 x 192 screen, with margins for longer and wider ones.
"""
from kit import *

LEFT, TOP, WIDTH, HEIGHT = -18, -30, 144, 252
HORIZON = 94
HAZE = Colour("#dff3ee")
HEADLAND = "M130 104C108 102 84 106 68 114C54 121 52 130 46 138C38 148 10 146 -22 152V226H130Z"


def sky():
    rect(LEFT, TOP, WIDTH, 76, "#2f93e0", r=0, to="#7fd0f5", flat=True)
    rect(LEFT, 45.8, WIDTH, 50, "#7fd0f5", r=0, to="#ffeec2", flat=True)
    glow(22, 76, 46, "#fffbe0")
    dot(22, 76, 6.5, "#fffdf0")


def far_shore():
    path("M-20 96V78Q-6 66 6 78Q22 88 38 77Q50 64 60 72Q68 62 76 60Q84 60 96 74Q112 62 128 76V96Z",
         Colour("#93b5e6"), to=HAZE, flat=True)
    path("M69.6 63.6Q73 60.4 76 60Q80 60 85 64.4L81 64L78.4 66.6L75.6 63.6L73 65.6Z", WHITE, flat=True, alpha=0.85)
    path("M-20 97V86Q0 80 22 89Q44 92 62 84Q90 76 128 85V97Z", MINT.dark.mix(HAZE, 0.35), to=MINT.light, flat=True)
    path("M-20 98V93Q20 91 44 92Q70 87 96 88Q116 88 128 91V100Q70 101 40 97Z", LIME.mix(HAZE, 0.25), flat=True)


def lake():
    rect(LEFT, HORIZON, WIDTH, 66, "#a9e9f0", r=0, to="#2aa9d6", flat=True)
    for row in range(9):
        half = 3 + row * 0.9
        x = 22 + (row % 3 - 1) * 2.4
        line(f"M{x - half} {99.5 + row * 1.7}h{2 * half}", "#fffbe0", 0.55, alpha=0.8 - row * 0.08)
    for x, y in scatter(26, 126, 46, 22, 26, seed=4):
        line(f"M{x} {y}q1.2 1 2.4 0q1.2 1 2.4 0", WHITE, 0.35, alpha=0.55)


def island():
    ellipse(17, 117, 19, 5.6, "#d6f7f7", flat=True, alpha=0.6)
    ellipse(17, 116.2, 16, 4.4, SAND, flat=True)
    path("M3.4 115.6Q7 109.6 17 109.6T30.6 115.6Q17 121.6 3.4 115.6Z", LIME, to=GREEN, flat=True)


def headland():
    line(HEADLAND, "#d6f7f7", 8, alpha=0.55)
    line(HEADLAND, SAND, 4.2)
    with inside(path(HEADLAND, "#b2e06a", to="#3f9c43", flat=True)):
        ellipse(84, 132, 34, 13, "#c6ea7c", flat=True, alpha=0.6)
        path("M66 134Q56 142 70 149Q86 157 62 170H88Q100 156 79 147Q68 142 73 136Z", SAND.light, flat=True)
        for index, (x, y) in enumerate(scatter(70, 150, 60, 12, 60, seed=2)):
            dot(x, y, 0.42, [WHITE, YELLOW, PINK][index % 3])


@sprite("title_lakeside", WIDTH * 10, HEIGHT * 10, box=(WIDTH, HEIGHT), line=0.3, density=0.75)
def lakeside():
    with at(-LEFT, -TOP):
        sky()
        lake()
        far_shore()
        island()
        headland()


@sprite("title_hedge", WIDTH * 10, 620, box=(WIDTH, 62), line=0.36, density=0.75)
def hedge():
    """The flowering bank in front, which the cast stands behind."""
    for index, x in enumerate(range(2, WIDTH + 10, 17)):
        cloud(x, 13 + index % 2 * 2.5, 13, 9, GREEN)
    rect(0, 18, WIDTH, 44, FOREST, r=0, to=FOREST.deep, flat=True)
    for index, x in enumerate(range(-4, WIDTH + 10, 19)):
        cloud(x, 21 + index % 2 * 1.5, 13, 7.5, FOREST, flat=True)
    for index, x in enumerate(range(4, WIDTH, 7)):
        y = 8.5 + index * 5 % 7
        leaf(x, y, 4.6, 100 + index * 70 % 160, LIME)
        flower(x, y, 2 + index % 3 * 0.45, [WHITE, PINK, YELLOW, CORAL, LILAC][index % 5])


@sprite("title_gull", 80, 32)
def gull():
    line("M5 20Q22 2 40 26Q58 2 75 20", WHITE, 6)


@sprite("title_raindrop", 30, 90)
def raindrop():
    line("M26 4L4 86", WHITE, 3, alpha=0.6)


@sprite("title_lightning", 200, 520, box=(40, 104))
def lightning():
    poly("26 0 6 46 18 44 8 74 16 72 10 104 32 62 22 63 34 32 22 34 36 0", "#fffbd0", r=0.2, flat=True)
