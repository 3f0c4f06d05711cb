"""What lies over an item on the board: covers, the cobweb, the bubble and the padlock."""
from kit import *

# Covers are dusty, so that the items in play stand out among them.
DUSTY_WOOD = WOOD.mix(STONE, 0.5)
CARDBOARD = SAND.mix(STONE, 0.45)
DUST_SHEET = Colour("#c3c9c4")


def overlay(name, drawing):
    sprite(name, 140, 140, drawing, density=1.25, box=(100, 100), line=1.2)


def nailed_crate():
    rect(5, 5, 90, 90, DUSTY_WOOD.dark, r=6, shade=0)
    line("M33 8V92M50 8V92M67 8V92", DUSTY_WOOD.line, 1.3, 0.6)
    with turn(-45):
        rect(-2, 43, 104, 14, DUSTY_WOOD)
    for x in (5, 81):
        rect(x, 6, 14, 88, DUSTY_WOOD)
    for y in (5, 81):
        rect(5, y, 90, 14, DUSTY_WOOD, r=4)
    dots("12 12 88 12 12 88 88 88", 1.9, DUSTY_WOOD.line)


def taped_carton():
    with inside(rect(5, 5, 90, 90, CARDBOARD, r=6)):
        rect(0, 0, 100, 28, CARDBOARD.mix(CARDBOARD.light, 0.6), r=0, shade=0, line=0.7)
        poly("41 0 59 0 59 50 54.5 46 50 50 45.5 46 41 50", DUSTY_WOOD.dark, r=0, flat=True)
    rect(60, 66, 26, 19, CREAM.mix(CARDBOARD), shade=0, line=0.6)
    line("M65 73H81M65 79H75M17 84V70M13 74l4 -5 4 5M29 84V70M25 74l4 -5 4 5", CARDBOARD.deep, 1.8)


def tied_bundle():
    sheet = DUST_SHEET.mix(SAND, 0.35)
    path("M6 18Q6 6 18 6Q50 3 82 6Q94 6 94 18Q97 54 95 92Q84 97 72 93Q50 98 28 93Q16 97 5 92"
         "Q3 54 6 18Z", sheet)
    line("M22 58Q18 74 21 88M78 60Q82 74 79 88M16 20L30 34M84 20L70 34", sheet.deep, 1.6, 0.5)
    tube("M50 6V94M6 46H94", 4, DUSTY_WOOD)
    bow(50, 46, 15, DUSTY_WOOD)


def overgrowth():
    hedge = FOREST.mix(STONE, 0.45)
    rect(4, 4, 92, 92, hedge.dark, r=12, shade=0)
    for x, y in ((29, 29), (71, 29), (50, 50), (28, 72), (72, 72)):
        cloud(x, y, 23, 22, hedge)
        leaf(x - 3, y + 5, 13, x + y * 3, hedge.light)


def cobweb():
    rect(3, 3, 94, 94, "#6b6258", r=12, flat=True, alpha=0.22)
    hub = (36, 36)
    anchors = ((4, 4), (48, 3), (96, 8), (97, 56), (92, 94), (46, 97), (5, 90), (3, 42))
    threads = "".join(f"M{hub[0]} {hub[1]}L{x} {y}" for x, y in anchors)
    for reach in (0.26, 0.54, 0.82):
        knots = [(hub[0] + (x - hub[0]) * reach, hub[1] + (y - hub[1]) * reach) for x, y in anchors]
        for (x, y), (to_x, to_y) in zip(knots, knots[1:] + knots[:1]):
            sag_x, sag_y = (x + to_x) * 0.39 + hub[0] * 0.22, (y + to_y) * 0.39 + hub[1] * 0.22
            threads += f"M{x:.1f} {y:.1f}Q{sag_x:.1f} {sag_y:.1f} {to_x:.1f} {to_y:.1f}"
    line(threads, "#5d554d", 2.6, 0.35)
    line(threads, "#ffffff", 1.3, 0.92)


def bubble():
    raw('<radialGradient id="film"><stop offset=".6" stop-color="#dff6ff" stop-opacity=".14"/>'
        '<stop offset="1" stop-color="#6cc8f5" stop-opacity=".7"/></radialGradient>'
        '<circle cx="50" cy="50" r="47" fill="url(#film)"/>')
    ring(50, 50, 47, 1.6, SKY.dark, flat=True)
    line("M88 62A40 40 0 0 1 60 89", PINK, 3.4, 0.7)
    shine("M13 40A38 38 0 0 1 32 16", 4.6, 0.95)
    dot(42, 12, 2.6, "#ffffff")


def padlock():
    tube("M32 48V32A18 18 0 0 1 68 32V48", 10, SILVER)
    rect(17, 44, 66, 48, GOLD, r=11)
    dot(50, 63, 7, GOLD.line)
    line("M50 64V78", GOLD.line, 6)


for number, cover in enumerate((nailed_crate, taped_carton, tied_bundle), start=1):
    overlay(f"yin_he_kejiande_limian_{number}", cover)  # "Hidden, with something visible inside".
overlay("item_cover_area", overgrowth)
overlay("item_web", cobweb)
overlay("item_bubble", bubble)
item("item_lock", padlock, fit=90, ground=False, size=56, density=2)
