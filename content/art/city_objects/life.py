"""The town's animals and small surprises. Whatever has a front faces left."""

from kit import *
from kit.treasure import *

GINGER = Colour("#f0a04b")
ON_GROUND = {"pivot": (0.5, 0.08), "density": 2, "line": 1.6}


def butterfly():
    """White, to be tinted."""
    for _ in mirrored(axis=17):
        ellipse(9, 20, 6, 5.5, WHITE, shade=0, rot=-25)
        ellipse(8, 10, 7, 8, WHITE, shade=0, rot=-25)
        dot(7, 9, 2.4, "#b9a48c")
    line("M17 8V23", INK, width=2.6)


def bee():
    ellipse(12, 5, 4, 4.5, WHITE, shade=0)
    with inside(ellipse(10, 12, 8, 5.5, GOLD)):
        line("M9 5V19M14 5V19", INK, width=2.4)
    dot(5, 11, 1, INK)


def bird(back, breast):
    poly("34 24 53 16 52 27 36 32", back)
    line("M22 36V43M29 36V43", BROWN, width=1.8)
    with inside(blob("9 12 17 4 26 10 32 18 42 25 32 37 18 37 10 26", back)):
        ellipse(16, 30, 12, 12, breast, flat=True)
    poly("10 11 2 15 10 18", GOLD, r=0.5)
    dot(15, 12, 1.9, INK)


def wing(colour):
    path("M3 7C10 -1 22 4 29 13C18 19 6 17 3 7Z", colour.dark)


def duck(body, head):
    ellipse(34, 45, 31, 7, WHITE, flat=True, alpha=0.45)
    path("M10 32C14 22 34 28 46 27L60 20C63 38 52 47 32 47C16 47 8 41 10 32Z", body)
    path("M28 33C36 30 44 32 50 31C46 42 32 42 28 33Z", body.dark)
    ellipse(8, 18, 6.5, 3, ORANGE)
    circle(20, 15, 10, head)
    dot(16, 13, 1.8, INK)


def sleeping_cat():
    shadow(48, 54, 44, 9)
    with inside(ellipse(54, 36, 32, 20, GINGER)):
        line("M50 14L53 28M63 15L63 29M76 20L72 32", GINGER.deep, width=3.5)
    tube("M82 42C88 58 62 58 48 54", 8, GINGER)
    poly("10 30 10 12 24 22", GINGER)
    poly("28 21 41 13 42 31", GINGER)
    ellipse(26, 37, 19, 16, GINGER)
    ellipse(25, 44, 9, 6, CREAM, flat=True)
    line("M14 36Q18 40 22 36M29 36Q33 40 37 36", INK, width=1.8)
    dot(25, 42, 1.8, ROSE)
    poly("14 22 12 8 20 14 26 4 31 14 39 8 37 22", GOLD, r=1)


def blossom(x, y, size):
    for lean in (-48, 48, -20, 20, 0):
        with at(x, y, rot=lean):
            ellipse(0, -size, size * 0.46, size, PINK if abs(lean) > 30 else WHITE, shade=0.5)


def magnolia():
    shadow(75, 176, 46, 12)
    tube("M75 175C72 140 78 110 74 60M75 135C55 120 42 105 36 82M76 120C98 108 110 96 114 72", 7, BROWN)
    for x, y, lean in ((36, 90, -100), (114, 80, 100), (74, 70, -60), (76, 72, 60), (56, 122, -110), (98, 110, 115)):
        leaf(x, y, 26, lean, GREEN)
    for x, y, size in ((34, 84, 17), (115, 74, 17), (74, 58, 22), (58, 122, 13), (98, 112, 13)):
        blossom(x, y, size)


def snowman():
    ellipse(50, 118, 46, 13, WHITE, line=0)
    tube("M28 72L8 56M72 72L92 58", 3, BROWN)
    circle(50, 92, 29, WHITE)
    circle(50, 52, 21, WHITE)
    tube("M33 68Q50 77 67 68M62 72L66 90", 7, RED)
    rect(37, 10, 26, 24, CHARCOAL)
    ellipse(50, 34, 22, 5, CHARCOAL)
    dots("41 48 55 48 48 88 48 101", 2.4, INK)
    poly("48 52 30 57 48 59", ORANGE, r=0.5)


def rowing_boat():
    ellipse(80, 74, 76, 15, WHITE, flat=True, alpha=0.4)
    path("M8 44C40 62 110 58 150 40C146 68 120 80 80 81C44 81 16 68 8 44Z", BLUE)
    path("M8 44C44 26 116 24 150 40C116 62 44 64 8 44Z", WOOD.dark)
    tube("M56 34L60 55M104 33L108 53", 7, WOOD)
    tube("M78 46L36 84", 4, WOOD)
    tube("M142 40V6", 2.5, WOOD)
    poly("140 5 116 13 140 21", GOLD)


def vip_banner():
    shadow(40, 172, 26, 8)
    tube("M40 172V14M12 28H68", 4.5, BRASS)
    poly("14 30 66 30 66 112 40 96 14 112", PURPLE)
    poly("24 76 22 52 32 62 40 46 48 62 58 52 56 76", GOLD, r=1)
    circle(40, 11, 7, GOLD)


def painting():
    rect(3, 3, 94, 114, GOLD, r=5)
    with inside(rect(12, 12, 76, 96, NAVY, shade=0)):
        poly("50 38 0 18 0 54", YELLOW, flat=True, alpha=0.7)
        poly("50 38 100 18 100 54", YELLOW, flat=True, alpha=0.7)
        ellipse(50, 108, 50, 18, TEAL, flat=True)
        with inside(poly("43 44 57 44 62 96 38 96", WHITE, shade=0)):
            line("M30 58H70M30 80H70", RED, width=10)
        rect(43, 32, 14, 12, YELLOW, shade=0)
        poly("40 32 50 22 60 32", RED, shade=0)
    dot(78, 100, 3.5, SKY)


def suitcase():
    shadow(36, 52, 32, 6)
    tube("M26 14V6H46V14", 3.5, BROWN)
    with inside(rect(5, 13, 62, 40, CORAL, r=6)):
        line("M19 10V56M53 10V56", BROWN, width=5)
    circle(36, 33, 7, CREAM, shade=0)


def rainbow():
    for band, colour in enumerate((CORAL, GOLD, LIME, SKY, LILAC)):
        radius = 140 - band * 9
        line(f"M{150 - radius} 150A{radius} {radius} 0 0 1 {150 + radius} 150", colour, width=9.5, alpha=0.6)


def ferry_sign():
    shadow(45, 112, 22, 6)
    tube("M45 112V30", 6, WOOD)
    with inside(poly("6 12 70 12 86 36 70 60 6 60", CREAM, r=4)):
        line("M8 54Q16 48 24 54T40 54T56 54T72 54", SKY, width=4)
    poly("22 41 60 41 53 50 29 50", BLUE, shade=0)
    poly("42 17 57 38 42 38", RED, shade=0)
    poly("39 22 39 38 27 38", GOLD, shade=0)


def bunting():
    for x, foot in ((6, 112), (174, 172)):
        tube(f"M{x} {foot}V{foot - 104}", 4, WOOD)
    line("M6 12Q80 76 174 72", BROWN, width=2)
    for (x, y), colour in zip(((26, 28), (54, 45), (84, 58), (116, 67), (148, 71)), (PURPLE, GOLD) * 3):
        poly([(x - 10, y - 4), (x + 11, y + 4), (x, y + 26)], colour, r=1)


def wishing_coins():
    """Lying on the floor of a basin, seen through the water."""
    for x, y, r in ((14, 10, 7), (28, 18, 9), (46, 11, 7), (60, 19, 8), (36, 26, 6), (74, 12, 6)):
        ellipse(x, y, r * 1.3, r * 0.62, GOLD, alpha=0.9)
        line(f"M{x - r * 0.6} {y - r * 0.08}Q{x} {y - r * 0.45} {x + r * 0.6} {y - r * 0.08}", GOLD.light, width=1.4)
    sparkles("29 12 61 13 46 6")


def quay_telescope():
    shadow(30, 96, 22, 6)
    path("M14 96Q16 84 24 80H36Q44 84 46 96Z", TEAL.dark)
    tube("M30 82V50", 5, TEAL)
    with inside(rect(18, 44, 24, 16, TEAL, r=5)):
        rect(27, 49, 6, 3, INK, r=1.5, flat=True)
    ellipse(30, 44, 6, 3, BRASS)


def quay_telescope_head():
    """Its pivot is where it turns on the post; it looks up to the right."""
    with at(8, 22, rot=-20):
        rect(0, -7, 36, 14, BRASS, r=5)
        rect(32, -9, 10, 18, BRASS.dark, r=4)
        rect(-6, -5, 8, 10, INK, r=3)
    circle(8, 22, 6, TEAL.dark)


def hauled_crate():
    """Up from the lake bed on the crane's hook: locked, weedy and still dripping."""
    shadow(44, 78, 36, 7)
    ellipse(44, 78, 34, 6, WATER, flat=True, alpha=0.55)
    block(10, 30, 62, 44, 10, WOOD.mix(TEAL, 0.25))
    line("M12 44H72M12 60H72", IRON, width=4)
    tube("M30 30Q44 14 58 30", 3, IRON)
    rect(36, 42, 14, 14, BRASS, r=3)
    dot(43, 49, 2.2, INK)
    for x, lean in ((16, -20), (66, 30), (24, 10)):
        leaf(x, 74, 13, lean, FOREST)
    for x, y, r in ((18, 80, 3), (70, 72, 2.6), (56, 84, 2.2)):
        drop(x, y, r, WATER.light)


def second_workbench():
    """Room for twice the work: a trestle bench, a vice and a rack of tools."""
    shadow(50, 84, 44, 8)
    for x in (16, 80):
        tube(f"M{x} 84L{x + 6} 50M{x + 12} 84L{x + 6} 50", 4.5, WOOD.dark)
    block(6, 38, 88, 12, 8, WOOD, top=WOOD.light)
    rect(62, 22, 18, 14, STEEL, r=2)
    tube("M71 22V14M64 14H78", 3, IRON)
    tube("M14 36L40 20", 4, WOOD.light)
    with at(22, 28, rot=-30):
        rect(0, -4, 12, 8, RED, r=2)
    rect(40, 26, 16, 11, TEAL, r=2)
    tube("M44 26Q48 19 52 26", 2, TEAL.dark)
    dots("30 45 70 45", 1.6, WOOD.line)


def wooden_chest():
    """The brown chest of the map, from the front: plain planks with a grain, gold bands and a keyhole."""
    chest(BROWN, GOLD)
    grain = BROWN.deep
    line("M32 28Q41 25.5 50 28T68 28M31 85Q40 82.5 50 85T69 85M61 38Q65 36.5 69 38M31 62Q35 63.5 39 62",
         grain, 1.2, 0.5)
    for x, y, r in ((35, 38, 2), (64, 73, 2.4)):
        ellipse(x, y, r, r * 0.6, grain, flat=True, alpha=0.5)


sprite("life_butterfly", 34, 28, butterfly, density=3, line=1)
sprite("life_bee", 20, 20, bee, density=3, line=0.8)
for name, back, breast in (("bluebird", BLUE, CREAM), ("robin", BROWN, CORAL), ("crow", IRON, IRON.light)):
    sprite(f"life_{name}", 56, 45, (bird, back, breast), pivot=(0.45, 0.03), density=3, line=1.2)
    sprite(f"life_{name}_wing", 32, 20, (wing, back), pivot=(0.15, 0.65), density=3, line=1.2)
for name, body, head in (("drake", MARBLE, FOREST), ("duck", WOOD, WOOD), ("duckling", YELLOW, YELLOW)):
    sprite(f"life_{name}", 68, 54, (duck, body, head), **ON_GROUND)
sprite("life_sleeping_cat", 96, 64, sleeping_cat, **ON_GROUND)
sprite("life_magnolia", 150, 190, magnolia, **ON_GROUND)
sprite("life_snowman", 100, 134, snowman, **ON_GROUND)
sprite("life_rowing_boat", 160, 92, rowing_boat, **ON_GROUND)
sprite("life_vip_banner", 80, 182, vip_banner, **ON_GROUND)
sprite("life_suitcase", 72, 60, suitcase, **ON_GROUND)
sprite("life_ferry_sign", 92, 122, ferry_sign, **ON_GROUND)
sprite("life_bunting", 180, 178, bunting, pivot=(0.5, 0.2), density=2, line=1.6)
sprite("life_rainbow", 300, 156, rainbow, pivot=(0.5, 0))
sprite("life_painting", 100, 120, painting, density=3, line=1.6)
# The treasure popup shows what was tapped from the front.
item("treasure_chest", (chest, PURPLE, GOLD, MINT), size=320)
item("treasure_chest_wooden", wooden_chest, size=320)
item("treasure_hauled_crate", hauled_crate, fit=78, ground=False, size=320)
sprite("life_wishing_coins", 90, 34, wishing_coins, pivot=(0.5, 0.5), density=3, line=1)
sprite("life_quay_telescope", 60, 100, quay_telescope, **ON_GROUND)
sprite("life_quay_telescope_head", 56, 40, quay_telescope_head, pivot=(0.14, 0.45), density=2, line=1.6)
sprite("life_hauled_crate", 88, 92, hauled_crate, **ON_GROUND)
sprite("life_second_workbench", 100, 92, second_workbench, **ON_GROUND)
