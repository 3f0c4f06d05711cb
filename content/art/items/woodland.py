"""The oak tree and its timber."""
from kit import *
from _garnish import mound, tree_crown, trunk, wheel


def acorn():
    sym("M50 42H72C75 66 62 82 53 85L50 90", WOOD)
    shine("M35 56Q36 68 42 75")
    tube("M50 26Q50 16 57 12", 5, BROWN)
    with inside(sym("M50 23C68 23 79 34 78 47Q66 53 50 53", BROWN)):
        for y, start in ((32, 26), (41, 20)):
            line(f"M{start} {y}" + "q5 8 10 0" * 6, BROWN.deep, 1.4)


def sprouting_acorn():
    sprout(56, 62, 46, LIME.mix(GREEN))
    put(acorn, 48, 70, 0.72, -75)


def oak_leaf(x, y, length, rot, colour=GREEN):
    with at(x, y, rot, length / 40):
        sym("M0 0C8 -3 13 -11 6 -13C16 -16 16 -25 7 -25C13 -32 8 -35 4 -34Q4 -40 0 -40", colour, axis=0)
        line("M0 -2V-31M0 -12L6 -19M0 -12L-6 -19", Colour(colour).deep, 1.3, 0.7)


def seedling():
    tube("M50 82Q47 66 50 50", 4.5, BROWN)
    oak_leaf(49, 64, 36, -62)
    oak_leaf(49, 60, 36, 62)
    oak_leaf(50, 52, 40, 0, LIME)
    mound()


def staked_sapling():
    rect(60, 44, 6, 42, SAND)
    tube("M46 84V40M46 54L33 42", 5.5, BROWN)
    tube("M42 66L67 63", 3.5, RED)
    tree_crown(27, 40, 14, 12)
    tree_crown(49, 25, 22, 19)
    mound()


def young_oak():
    ellipse(50, 88, 26, 6, LIME)
    trunk(4.5, 50)
    tree_crown(50, 34, 31, 28)


def leafy_oak():
    ellipse(50, 88, 34, 7, LIME)
    trunk(8, 50)
    tree_crown(50, 24, 28, 20)
    tree_crown(28, 44, 24, 18)
    tree_crown(72, 44, 24, 18)
    for x, y in ((24, 50), (54, 28), (76, 48)):
        put(acorn, x, y, 0.2, 12)


def swing_oak():
    ellipse(52, 89, 44, 7, LIME)
    tube("M44 56Q60 47 90 48", 6, BROWN)
    with at(-12, 0):
        trunk(9, 48)
    for x in (68, 86):
        tube(f"M{x} 47V76", 2, CREAM)
    rect(63, 74, 28, 6, RED)
    tree_crown(46, 20, 32, 20)
    tree_crown(21, 39, 21, 17)
    tree_crown(75, 31, 23, 16)
    for x in (16, 56):
        flower(x, 87, 6, WHITE)


def treehouse_oak():
    ellipse(50, 90, 44, 7, LIME)
    trunk(11, 50)
    tree_crown(50, 20, 36, 20)
    for x in (20, 80):
        tree_crown(x, 41, 21, 21)
    rect(32, 33, 36, 26, SAND)
    rect(37, 41, 11, 18, TEAL, r=5)
    circle(58, 45, 5.5, YELLOW)
    poly("24 37 50 14 76 37", RED, r=3)
    rect(24, 58, 52, 6, WOOD)
    tube("M36 72H48M35 80H47M37 64L33 90M49 64L46 90", 2.4, CREAM)
    for x, colour in ((78, GOLD), (87, PINK), (96, SKY)):
        poly([(x - 4, 131 - x * 0.9), (x + 4, 124 - x * 0.9), (x + 4, 136 - x * 0.9)], colour)
    sparkles("8 12 92 10")


def log_end(x, y, r):
    circle(x, y, r, BROWN, shade=0)
    dot(x, y, r * 0.82, SAND)
    for share in (0.55, 0.22):
        ring(x, y, r * share, r * 0.09, WOOD.dark, flat=True)


def lying_log(x, y, r, length):
    with at(x, y, -24):
        rect(-r, -r, length + r, 2 * r, BROWN, r=r)
        line(f"M{r * 1.3} {-r * 0.4}H{length * 0.7}M{r * 1.6} {r * 0.3}H{length * 0.85}", BROWN.deep)
    log_end(x, y, r)


def log():
    tube("M58 44L56 30", 8, BROWN)
    leaf(58, 32, 20, 50)
    lying_log(28, 66, 19, 66)


def log_stack():
    for x, y in ((52, 76), (22, 76), (37, 50)):
        lying_log(x, y, 15, 50)


def timber_cart():
    tube("M76 62L98 50", 5, WOOD)
    for x, y in ((62, 52), (42, 52), (22, 52), (52, 35), (32, 35), (42, 18)):
        lying_log(x, y, 10, 30)
    rect(8, 56, 74, 18, TEAL)
    line("M12 65H78", TEAL.deep)
    for x in (25, 65):
        wheel(x, 78, 12, RED)


chain("Tree", [acorn, sprouting_acorn, seedling, staked_sapling, young_oak, leafy_oak, swing_oak,
               treehouse_oak], first=60, last=92)
chain("Logs", [log, log_stack, timber_cart])
