"""The shop's front and shelves, and the pictures of what it sells that is no item."""
from kit import *
from kit.treasure import *

WALL = Colour("#2f8f8a")
CANVAS = Colour("#fff6e0")
STRIPE = Colour("#ee5f52")


def slab(x, y, w, h, r, fill, alpha=1):
    raw(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" fill="{fill}" opacity="{alpha}"/>')


@sprite("shop_plank", 180, 960, density=0.5)
def plank():
    slab(0, 0, 180, 960, 0, WALL.dark)
    slab(4, 0, 172, 960, 0, WALL)
    slab(4, 0, 6, 960, 0, WALL.light, 0.35)
    for grain in ("M50 40Q62 200 48 380", "M128 300Q116 470 132 640", "M70 620Q82 780 66 920"):
        line(grain, WALL.dark, 4, alpha=0.35)


@sprite("shop_awning", 240, 290)
def awning():
    """Two stripes, to be laid side by side."""
    for x, colour in ((0, STRIPE), (120, CANVAS)):
        scallop = "M{0} 0h120V{1}a60 46 0 0 1 -120 0Z".format
        path(scallop(x, 242), INK, flat=True, alpha=0.28)
        path(scallop(x, 228), colour.dark, flat=True)
        path(scallop(x, 220), colour, flat=True)
        slab(x, 0, 120, 170, 0, colour.dark, 0.45)
        slab(x, 170, 120, 8, 0, WHITE, 0.35)


@sprite("shop_sign", 560, 130, line=3.5)
def sign():
    slab(12, 22, 536, 106, 40, INK, 0.25)
    rect(8, 6, 544, 110, WOOD.dark, r=38)
    rect(22, 18, 516, 84, WOOD, r=28, shade=0, line=0)
    for _ in mirrored(280):
        circle(48, 60, 8, BRASS)
        leaf(26, 30, 52, 60, GREEN)
        leaf(24, 32, 44, 175, FOREST)
        flower(26, 28, 22, WHITE)


def shelf(frame, back):
    slab(0, 10, 200, 190, 44, INK, 0.3)
    slab(0, 0, 200, 192, 44, frame.line)
    slab(4, 4, 192, 184, 40, frame.dark)
    slab(4, 4, 192, 178, 40, frame)
    slab(16, 16, 168, 156, 30, frame.deep)
    slab(18, 18, 164, 152, 28, back.dark.mix(back))
    slab(18, 26, 164, 144, 28, back)


SHELF_BORDER = (56, 60, 56, 64)
sprite("UI_worn_floor", 200, 200, (shelf, WOOD, Colour("#f6e2b8")), border=SHELF_BORDER)
# Pale, for its section to tint.
sprite("UI_Task_Staining_Board", 200, 200, (shelf, Colour("#e8b98a"), Colour("#ffffff")), border=SHELF_BORDER)
for name, colour in (("UI_time_floor", "#8a5a33"), ("UI_time_floor_purple", "#6d45a8")):
    sprite(name, 64, 56, (slab, 0, 0, 64, 56, 28, colour), border=(28, 27, 28, 27))


def bunting(colours):
    for i, (x, y, rot) in enumerate(((40, 40, 8), (98, 44, -2), (156, 38, -12), (210, 22, -22))):
        with at(x, y, rot):
            poly("-23 0 23 0 0 52", colours[i % len(colours)], r=4)
    line("M2 32Q120 62 240 8", BROWN, 5)


sprite("shop_bunting", 244, 104, (bunting, (RED, GOLD, TEAL, PINK)), line=2.5)
sprite("shop_bunting_premium", 244, 104, (bunting, (PURPLE, GOLD)), line=2.5)


@sprite("shop_sale_tag", 150, 150, box=(100, 100))
def sale_tag():
    star(50, 50, 48, RED, points=14, inner=0.84)
    ring(50, 50, 35, 1.2, GOLD)


@sprite("shop_booster", 300, 300, box=(100, 100))
def booster():
    """A stopwatch that runs on lightning."""
    shadow(52, 93, 30, 4)
    for y, start in ((44, 6), (56, 2), (68, 8)):
        tube(f"M{start} {y}H24", 3.5, SKY)
    rect(49, 12, 10, 10, BRASS)
    rect(44, 6, 20, 8, GOLD, r=4)
    with at(54, 56, 42):
        rect(-5, -42, 10, 9, GOLD, r=3)
    circle(54, 56, 35, GOLD)
    circle(54, 56, 28, WHITE, shade=0)
    dots([polar(54, 56, 24, angle) for angle in range(0, 360, 30)], 1.2, NAVY)
    bolt(54, 56, 24)
    sparkles("90 22 18 22 92 84")


# The main board's width in cells: the row that the bigger board adds is as wide, and its picture shows each cell.
BOARD_COLUMNS = 7


@sprite("shop_board_expand", 520, 560, box=(130, 140), line=1.1)
def board_expand():
    """A small board, and under it the whole row that it gains."""
    cell, left, top, rows = 16, 9, 9, 4
    rect(4, 3, 122, 96, WOOD, r=9)
    rect(4, 97, 122, 39, GOLD, r=9)
    for column in range(BOARD_COLUMNS):
        x = left + column * cell
        for row in range(rows):
            slab(x, top + row * cell, cell - 1, cell - 1, 3, SAND if (row + column) % 2 else CREAM)
        slab(x, 106, cell - 1, cell - 1, 3, LIME.light if column % 2 else LIME.light.mix(WHITE))
        with union(GREEN):
            rect(x + 5.75, 108.5, 3.5, 10, r=1.5)
            rect(x + 2.5, 111.75, 10, 3.5, r=1.5)
    things = {(0, 0): (gift, PINK, GOLD), (2, 0): (bottle,), (5, 0): (sack,), (3, 1): (chest,), (6, 1): (crate,),
              (1, 2): (basket,), (4, 2): (gift, TEAL, WHITE), (0, 3): (bottle,), (6, 3): (sack,)}
    for (column, row), (drawing, *arguments) in things.items():
        with at(left + column * cell, top + row * cell, scale=0.155):
            drawing(*arguments)
    poly("59 75 71 75 71 86 79 86 65 101 51 86 59 86", GREEN, r=2)
    sparkles("6 100 124 131 122 99")


def ad_gift():
    put((lambda: gift(PURPLE, GOLD)), 46, 48, 0.95)
    circle(76, 74, 18, WHITE)
    poly("70 64 87 74 70 84", GREEN, r=2.5)


item("shop_ad_gift", ad_gift, ground=False)
