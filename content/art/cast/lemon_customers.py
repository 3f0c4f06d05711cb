"""The lemon grove's two regulars, who come to the stall for its fruit."""
from kit import *

from _people import *
from _person import Person, bust

ZEST = Colour("#f6d23c")


def mira_mane():
    cloud(50, 50, 33, 30, AUBURN, puffs=11)


def mira_crown():
    """A lemon-yellow headscarf knotted at the side, over a parted fringe."""
    parted_hair(AUBURN)
    path("M20 40C18 12 82 12 80 40Q50 28 20 40Z", ZEST)
    dots("34 24 46 19 58 20 68 27 40 32 62 31", 1.5, WHITE, 0.9)
    with at(80, 40, rot=20):
        ellipse(-2, 6, 6, 9, ZEST)
        ellipse(5, 10, 5, 8, ZEST.dark)
    earrings(GOLD)


def mira_clothes():
    bib(LIME, WHITE)
    for x in (36, 64):
        ellipse(x, 118, 4.4, 3.2, ZEST, rot=30, line=0.6)


def tobin_crown():
    """A straw hat with a green band, pushed back on sandy curls."""
    with union(BLOND):
        for x, y, r in [(26, 42, 6), (34, 36, 7), (46, 34, 7), (58, 35, 7), (70, 40, 6)]:
            circle(x, y, r)
    path("M8 34C20 24 80 24 92 34C78 38 22 38 8 34Z", STRAW)
    path("M28 32C28 8 72 8 72 32Z", STRAW)
    path("M28 30L28.4 24Q50 20 71.6 24L72 30Q50 26 28 30Z", GREEN)
    for step in range(4):
        line(f"M{34 + step * 10} 12V28", STRAW.deep, 0.9, 0.5)


def tobin_clothes():
    lapels(WHITE, GREEN.dark)
    ellipse(62, 112, 6, 4.6, ZEST, rot=-20, line=0.6)
    sprout(64, 106, 6)


MIRA = Person(TAN, AUBURN, FOREST, LIME, mira_clothes, mira_crown, mira_mane,
              collar=lambda: round_collar(WHITE), trousers=WOOD, build=1.0, jaw=2, lashes=True)
TOBIN = Person(FAIR.mix(ROSY), BLOND, BLUE, GREEN, tobin_clothes, tobin_crown, front=freckles,
               collar=lambda: neckerchief(ZEST), trousers=BROWN, build=0.9, jaw=1, nose=1.2)

for name, person in {"mira": MIRA, "tobin": TOBIN}.items():
    sprite(f"customer_lemon_{name}", 144, 156, (bust, person), box=(100, 108.3), line=0.9, rim=0.6)
