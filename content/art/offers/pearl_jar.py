"""The pearl jar that fills as energy is spent: its glass by level, its pearls by fill, and the pearl that flies."""
from kit import *
from kit.treasure import *

# The jar's glass, in a 100 x 120 box; the pearls sit inside it, from y = 104 up.
GLASS_TOP, GLASS_BOTTOM = 30, 108
PEARL_ROWS = ((101, 5, 5), (92, 7, 5), (82, 7, 5), (72, 7, 5), (62, 7, 5), (52, 6, 5))


def pearl(x, y, r, colour=CREAM):
    circle(x, y, r, colour, to=colour.mix(PINK, 0.35))
    shine(f"M{x - r * 0.55} {y - r * 0.1}Q{x - r * 0.5} {y - r * 0.6} {x} {y - r * 0.62}", width=r * 0.28)


def glass(tint=GLASS):
    sym("M50 22H30Q26 30 30 36C12 44 10 60 12 80C14 100 24 110 50 110", tint, alpha=0.55, shade=0.4)
    shine("M22 52C18 64 18 80 22 94", width=4)
    shine("M30 44C28 46 27 48 26 50", width=3)


def lid(level):
    if level == 0:
        rect(32, 12, 36, 14, WOOD, r=4)
        tube("M30 30Q50 36 70 30", 3, STRAW)
    elif level == 1:
        rect(30, 10, 40, 16, TEAL, r=5)
        bow(50, 30, 10, CORAL)
    else:
        rect(28, 10, 44, 16, GOLD, r=5)
        gem(50, 8, 7, RED)
        sparkles("18 18 84 24")


def jar(level):
    def drawing():
        shadow(50, 112, 34, 5)
        glass([GLASS, GLASS.mix(TEAL, 0.25), GLASS.mix(GOLD, 0.2)][level])
        if level == 1:
            tube("M16 70Q50 78 84 70", 4, CORAL)
        if level == 2:
            tube("M15 66Q50 74 85 66", 4, GOLD)
            gem(50, 74, 6, SKY)
        lid(level)

    return drawing


def pearls(rows):
    def drawing():
        for y, count, r in PEARL_ROWS[:rows]:
            width = (count - 1) * r * 2.1
            for i in range(count):
                offset = (rows + i) % 2 * 0.8
                pearl(50 - width / 2 + i * r * 2.1 + offset, y, r, [CREAM, WHITE, CREAM.mix(PINK, 0.3)][i % 3])
        if rows >= 4:
            sparkles("30 48 70 56")

    return drawing


def flying_pearl():
    glow(50, 50, 40, CREAM)
    pearl(50, 52, 30, CREAM)
    sparkles("20 24 82 30 78 80")


def jar_button(full):
    def drawing():
        with at(0, -6):
            if full:
                pearls(5)()
            glass(GLASS.mix(TEAL, 0.2))
            lid(1)
        if full:
            sparkles("10 30 90 40")

    return drawing


def tutorial():
    # The jar as a new player first sees it in the popup: its first glass and lid.
    cloud(50, 90, 44, 12, GREEN)
    put(pearls(4), 56, 48, 0.78)
    put(jar(0), 56, 48, 0.78)
    bolt(20, 60, 16)
    line("M30 58Q36 52 40 56", WHITE, 3)


for level in range(3):
    sprite(f"pearl_jar_{level + 1}", 300, 360, jar(level), box=(100, 120), density=1.5)
for fill in range(1, 5):
    sprite(f"pearl_jar_pearls_{fill}", 300, 360, pearls((1, 2, 4, 6)[fill - 1]), box=(100, 120), density=1.5)
item("pearl_jar_point", flying_pearl, fit=80, ground=False, size=96)
sprite("pearl_jar_button_empty", 150, 180, jar_button(False), box=(100, 120), density=1.5)
sprite("pearl_jar_button_full", 150, 180, jar_button(True), box=(100, 120), density=1.5)
item("pearl_jar_tutorial", tutorial, fit=92, ground=False, size=360)
sprite("pearl_jar_min_marker", 28, 46, lambda: poly("4 4 24 4 14 42", GREEN, r=3), box=(28, 46), density=2)
