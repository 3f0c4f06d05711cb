"""The rare-plant seasons of the botanical garden: the book, the notice, the pass and the garden's signboard."""
from kit import *
from kit.treasure import *

LEAF = Colour("#4fb877")
BLOOM = Colour("#f48fb1")


def plant_glow():
    raw('<radialGradient id="plantglow"><stop stop-color="#fffbe0" stop-opacity="0.95"/>'
        '<stop offset="0.55" stop-color="#ffe98a" stop-opacity="0.45"/>'
        '<stop offset="1" stop-color="#ffd84a" stop-opacity="0"/></radialGradient>'
        '<circle cx="50" cy="50" r="50" fill="url(#plantglow)"/>')
    for angle in range(0, 360, 30):
        with at(50, 50, rot=angle):
            path("M-3 -20L0 -48L3 -20Z", "#fff3b0", flat=True, alpha=0.45)


def plant_book():
    """A green book with a pressed flower on its cover."""
    with turn(-8):
        rect(16, 12, 68, 80, FOREST, r=7)
        rect(22, 12, 62, 74, CREAM, r=5)
        rect(16, 10, 64, 76, GREEN, r=7)
        rect(16, 10, 10, 76, GREEN.dark, r=4)
        rect(32, 20, 40, 54, GREEN.light, r=5, shade=0)
        tube("M52 66Q50 52 53 40", 3, FOREST)
        leaf(52, 58, 16, -55, LIME)
        leaf(52, 52, 14, 60, LIME)
        flower(53, 36, 12, BLOOM, petals=6)
        tube("M62 84V96", 4, RED)
    sparkles("88 18 12 80")


def plant_notice():
    """A poster on a post: the next season of rare plants is on its way."""
    tube("M50 50V96", 7, WOOD)
    with turn(-4):
        rect(12, 8, 76, 60, WOOD.dark, r=6)
        rect(17, 13, 66, 50, CREAM, r=4)
        pot(CLAY)
    with at(28, 6):
        sprout(22, 40, 26)
    circle(50, 12, 3.4, RED)
    sparkles("86 76 16 82")


def plant_pass():
    """The weekly pass of the garden: a ticket with a rosette."""
    with turn(-12):
        path("M10 26H90V42A8 8 0 0 0 90 58V74H10V58A8 8 0 0 0 10 42Z", GOLD)
        rect(18, 32, 64, 36, YELLOW.light, r=4, shade=0)
        line("M66 30V70", GOLD.dark, 1.5, 0.6)
        flower(42, 50, 13, BLOOM, petals=6)
        leaf(30, 58, 12, -120, LEAF)
        xp_star(76, 50, 8)
    sparkles("90 16 10 86")


def signboard():
    """The botanical garden's signboard in the town, with the season's poster."""
    shadow(50, 93, 34, 5)
    for x in (24, 76):
        tube(f"M{x} 40V92", 6, WOOD)
    rect(10, 14, 80, 48, WOOD, r=5)
    rect(15, 19, 70, 38, CREAM, r=3)
    poly("10 16 50 2 90 16", FOREST, r=3)
    flower(34, 36, 10, BLOOM, petals=6)
    leaf(34, 48, 10, -140, LEAF)
    leaf(34, 48, 10, 140, LEAF)
    for y in (30, 38, 46):
        line(f"M52 {y}H76", WOOD.dark, 2, 0.7)
    cloud(26, 90, 12, 6, GREEN)
    cloud(76, 91, 11, 5, GREEN)


def plant_badge():
    """The rosette of the themed seasons: a flower on a ribboned medal."""
    for x, rot in ((38, 12), (62, -12)):
        with at(x, 70, rot=rot):
            poly("-9 0 9 0 9 26 0 19 -9 26", TEAL, r=1)
    circle(50, 44, 34, GOLD)
    circle(50, 44, 26, YELLOW.light, shade=0)
    flower(50, 44, 17, BLOOM, petals=6)
    sparkles("84 14 14 76")


item("season_plant_badge", plant_badge, fit=88, ground=False)
sprite("season_plant_glow", 360, 360, plant_glow, box=(100, 100), density=1)
item("hud_plant_book", plant_book, fit=88, ground=False)
item("hud_plant_notice", plant_notice, fit=88, ground=False)
item("hud_plant_pass", plant_pass, fit=88, ground=False)
sprite("life_botanical_signboard", 130, 130, signboard, pivot=(0.5, 0.08), density=2, line=1.6)
