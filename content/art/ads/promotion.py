"""The maker's other games, as their icons and banners look in the promotion: a heron who carries the post, and a
kiln of glazed pots. Served by the promotion stand-in, so they are drawn one pixel a unit."""
from kit import *


def envelope(x, y, scale=1, colour=CREAM):
    with at(x, y, scale=scale):
        rect(-20, -13, 40, 26, colour, r=3)
        poly("-19 -12 0 3 19 -12", colour.dark, r=2, shade=0)


def heron(x, y, scale=1):
    with at(x, y, scale=scale):
        tube("M-6 26L-10 46M6 26L8 46", 3, ORANGE)
        ellipse(0, 12, 22, 16, SKY.light, rot=-15)
        tube("M10 2C16 -10 8 -22 14 -32", 7, SKY.light)
        circle(16, -34, 9, SKY.light)
        poly("22 -37 42 -32 22 -30", GOLD, r=1)
        dot(17, -36, 2)
        path("M-20 6C-30 14 -28 24 -14 24", SKY, shade=0)
    envelope(x + 26 * scale, y + 8 * scale, 0.55 * scale, CREAM)


def heronwick_icon():
    rect(4, 4, 92, 92, TEAL, r=22, to=TEAL.dark)
    circle(50, 50, 36, SKY.light.mix(WHITE, 0.5), shade=0, line=0, alpha=0.45)
    heron(46, 50, 0.95)


def pots(x, y, scale=1):
    with at(x, y, scale=scale):
        sym("M50 34Q44 34 44 40Q30 50 34 70Q38 84 50 84", CORAL, axis=50)
        tube("M38 58Q50 64 62 58", 3, GOLD)
        sym("M24 54Q20 54 20 58Q12 66 16 78Q20 86 24 86", BLUE, axis=24)
        sym("M76 58Q72 58 72 62Q66 70 68 78Q72 86 76 86", MINT.dark, axis=76)


def kiln(x, y):
    rect(x, y + 10, 56, 40, BRICK, r=8)
    path(f"M{x} {y + 14}Q{x + 28} {y - 20} {x + 56} {y + 14}Z", BRICK)
    rect(x + 16, y + 20, 24, 22, CHARCOAL, r=10)
    flame(x + 28, y + 34, 8)
    rect(x + 40, y - 22, 10, 26, STONE, r=3)


def mossbright_icon():
    rect(4, 4, 92, 92, FOREST, r=22, to=FOREST.dark)
    pots(2, -8, 1.0)
    sparkles("20 24 80 22")


def banner(colour, sky, scene):
    def drawing():
        with inside(rect(2, 2, 196, 96, colour, r=12, shade=0, to=sky)):
            cloud(40, 22, 26, 8, WHITE, alpha=0.8)
            cloud(160, 16, 22, 7, WHITE, alpha=0.7)
            cloud(100, 96, 120, 18, GREEN)
        scene()

    return drawing


def heronwick_scene():
    rect(120, 40, 44, 40, BRICK, r=3)
    poly("114 42 142 20 170 42", RED, r=2)
    rect(136, 56, 12, 24, WOOD, r=2)
    rect(166, 54, 8, 26, RED, r=2)
    heron(70, 54, 0.9)
    for i, (x, y) in enumerate(((34, 30), (22, 60), (176, 26))):
        with at(x, y, rot=-12 + 10 * i):
            envelope(0, 0, 0.4)


def mossbright_scene():
    kiln(28, 40)
    pots(110, 4, 0.9)
    sparkles("100 30 184 22")


sprite("promo_heronwick_icon", 124, 124, heronwick_icon, box=(100, 100), density=1)
sprite("promo_mossbright_icon", 124, 124, mossbright_icon, box=(100, 100), density=1)
sprite("promo_heronwick_banner", 800, 400, banner(SKY, SKY.light, heronwick_scene), box=(200, 100), density=1)
sprite("promo_mossbright_banner", 800, 400, banner(GOLD.light, CORAL.light, mossbright_scene), box=(200, 100), density=1)
sprite("promo_panel_default", 180, 180, lambda: (rect(4, 4, 92, 92, STONE, r=22), star(50, 50, 22, WHITE)),
       box=(100, 100), density=1)
