"""The workshops that stand above the farm's and the flower garden's boards, the parts of them that move while
they work, and the barn and the shed that store each board's finished goods."""
from kit import *

BOX = (100, 100)


def ground(width=40):
    shadow(50, 93, width, 6)


def walls(x, y, w, h, colour, planks=True):
    rect(x, y, w, h, colour, r=3)
    if planks:
        for i in range(1, int(w // 9)):
            line(f"M{x + i * 9} {y + 3}V{y + h - 3}", colour.dark, 0.9, alpha=0.6)


def gable(x, y, w, rise, colour, eaves=4):
    poly(f"{x - eaves} {y} {x + w / 2} {y - rise} {x + w + eaves} {y}", colour, r=2)
    line(f"M{x} {y - 2}L{x + w / 2} {y - rise + 3}L{x + w} {y - 2}", colour.light, 1.2, alpha=0.7)


def door(x, y, w, h, colour):
    rect(x, y, w, h, colour, r=w / 2.2)
    line(f"M{x + w / 2} {y + 4}V{y + h}", colour.dark, 1.2)
    dot(x + w - 3, y + h * 0.6, 1.2, BRASS)


def window(x, y, w, h, frame=WHITE, glass=SKY):
    rect(x, y, w, h, frame, r=2)
    rect(x + 1.6, y + 1.6, w - 3.2, h - 3.2, glass.light, r=1.2, shade=0)
    line(f"M{x + w / 2} {y + 1.6}V{y + h - 1.6}M{x + 1.6} {y + h / 2}H{x + w - 1.6}", frame, 1.2)


def chimney(x, y, h, colour=BRICK):
    rect(x, y, 8, h, colour, r=1.5)
    rect(x - 1.5, y - 2, 11, 4, colour.dark, r=1.5)


# --- the farm


def farm_mill():
    """A stone mill; its sails turn while it grinds."""
    ground(36)
    poly("36 92 64 92 60 38 40 38", STONE, r=3)
    for row in range(46, 90, 9):
        line(f"M{38 + (92 - row) * 0.04} {row}H{62 - (92 - row) * 0.04}", STONE.dark, 0.9, alpha=0.5)
    door(44, 72, 12, 20, WOOD)
    window(45.5, 52, 9, 10)
    sym("M50 20C44 20 37 28 37 39H50", RED)
    rect(47, 30, 6, 6, WOOD.dark, r=3)


def farm_mill_sails():
    for angle in (0, 90, 180, 270):
        with at(50, 50, rot=angle):
            tube("M0 0V-44", 3.4, WOOD)
            rect(2, -44, 11, 34, CREAM, r=1.5)
            line("M2 -35H13M2 -26H13M2 -17H13", WOOD.light, 1)
    circle(50, 50, 6, GOLD)


def farm_dairy():
    """The dairy: a red barn whose chimney smokes while the churns work."""
    ground(44)
    chimney(64, 24, 20)
    walls(16, 48, 68, 44, Colour("#de5346"))
    gable(16, 48, 68, 28, Colour("#8d9bb5"))
    rect(38, 58, 24, 34, Colour("#c4453c"), r=2)
    line("M39 59L61 91M61 59L39 91", WHITE, 2.2)
    window(22, 58, 10, 10)
    window(68, 58, 10, 10)
    cylinder(24, 80, 5, 12, SILVER, top=SILVER.light)
    circle(50, 36, 5, GOLD)


def farm_press():
    """The cider press: a timbered house with a water wheel that turns while it presses."""
    ground(44)
    walls(28, 46, 54, 46, CREAM, planks=False)
    for x in (30, 52, 78):
        rect(x, 46, 3.5, 46, WOOD.dark, r=1)
    rect(28, 66, 54, 3.5, WOOD.dark, r=1)
    gable(28, 46, 54, 26, CLAY)
    door(49, 72, 14, 20, GREEN)
    window(36, 52, 10, 10)
    window(65, 52, 10, 10)
    rect(12, 84, 24, 8, WATER, r=3, shade=0)


def farm_press_wheel():
    ring(50, 50, 38, 6, WOOD)
    for angle in range(0, 360, 45):
        with at(50, 50, rot=angle):
            tube("M0 -6V-35", 3, WOOD.dark)
            rect(-5, -44, 10, 9, WOOD.light, r=1.5)
    circle(50, 50, 8, IRON)


# --- the flower garden


def garden_potting_shed():
    """The potting shed; its sprinkler turns while the seedlings are potted."""
    ground(40)
    walls(20, 46, 60, 46, MINT)
    gable(20, 46, 60, 26, FOREST)
    door(43, 66, 14, 26, CREAM)
    window(26, 54, 11, 11)
    window(63, 54, 11, 11)
    for x, c in ((26, PINK), (74, GOLD)):
        rect(x - 5, 82, 10, 10, CLAY, r=2)
        flower(x, 78, 6, c)
    tube("M50 22V12", 2.6, STEEL)


def garden_sprinkler():
    for angle in (0, 120, 240):
        with at(50, 50, rot=angle):
            tube("M0 0V-30", 4, STEEL)
            drop(0, -40, 8, WATER)
    circle(50, 50, 7, BRASS)


def garden_glasshouse():
    """The glasshouse; the fan in its gable spins while the flowers are forced."""
    ground(46)
    rect(14, 50, 72, 42, GLASS, r=3, alpha=0.85)
    for x in range(14, 87, 12):
        line(f"M{x} 50V92", WHITE, 1.6)
    line("M14 71H86", WHITE, 1.6)
    poly("10 50 50 22 90 50", GLASS.light, r=2, alpha=0.9)
    line("M50 22V50M30 36V50M70 36V50", WHITE, 1.6)
    rect(12, 86, 76, 6, BRICK, r=2)
    door(43, 66, 14, 20, TEAL)
    for x, c in ((24, RED), (34, LILAC), (66, GOLD), (76, PINK)):
        leaf(x, 68, 9, -20, GREEN)
        flower(x, 62, 5, c)


def garden_glasshouse_fan():
    for angle in (0, 90, 180, 270):
        with at(50, 50, rot=angle):
            ellipse(0, -22, 10, 20, WHITE)
    circle(50, 50, 7, TEAL)


def garden_perfumery():
    """The perfumery: a lilac cottage whose copper still steams while it distils."""
    ground(44)
    chimney(26, 26, 18, STONE)
    walls(18, 48, 64, 44, LILAC, planks=False)
    gable(18, 48, 64, 26, PURPLE)
    door(44, 68, 13, 24, ROSE)
    window(24, 56, 11, 11)
    cylinder(72, 78, 8, 12, COPPER, top=COPPER.light)
    tube("M72 66C72 58 80 58 82 62", 2.6, COPPER)
    rose(64, 60, 4, PINK)


def workshop_steam():
    cloud(50, 50, 30, 22, WHITE, puffs=7)


def workshop_smoke():
    cloud(50, 50, 30, 22, STONE.light, puffs=7)


# --- storage


def barn_store():
    """The farm's storage: a small red barn with a hay door."""
    rect(14, 42, 72, 48, Colour("#de5346"), r=3)
    poly("8 44 50 14 92 44", Colour("#8d9bb5"), r=3)
    rect(36, 56, 28, 34, Colour("#c4453c"), r=2)
    line("M37 57L63 89M63 57L37 89", WHITE, 2.4)
    rect(43, 28, 14, 12, STRAW, r=2)


def garden_shed_store():
    """The garden's storage: a green shed with a watering can at its door."""
    rect(18, 40, 64, 50, MINT, r=3)
    for x in range(27, 80, 9):
        line(f"M{x} 43V87", MINT.dark, 0.9, alpha=0.6)
    poly("12 42 50 16 88 42", FOREST, r=3)
    rect(40, 56, 20, 34, CREAM, r=2)
    with at(74, 80, rot=-10):
        rect(-8, -8, 16, 14, SKY, r=3)
        tube("M7 -4L14 -12", 2.6, SKY)


for name, drawing in (("workshop_farm_0", farm_mill), ("workshop_farm_1", farm_dairy), ("workshop_farm_2", farm_press),
                      ("workshop_garden_0", garden_potting_shed), ("workshop_garden_1", garden_glasshouse),
                      ("workshop_garden_2", garden_perfumery)):
    sprite(name, 300, 300, drawing, box=BOX, pivot=(0.5, 0.07))

for name, drawing in (("workshop_farm_0_part", farm_mill_sails), ("workshop_farm_2_part", farm_press_wheel),
                      ("workshop_garden_0_part", garden_sprinkler), ("workshop_garden_1_part", garden_glasshouse_fan),
                      ("workshop_steam", workshop_steam), ("workshop_smoke", workshop_smoke)):
    sprite(name, 120, 120, drawing, box=BOX)

item("storage_barn", barn_store, fit=88, ground=False)
item("storage_shed", garden_shed_store, fit=88, ground=False)


def granary_lattice(colour):
    rect(4, 4, 92, 92, colour, r=10)
    rect(12, 12, 76, 76, colour.light, r=6, shade=0)
    for a in (34, 58):
        line(f"M{a} 14V86M14 {a}H86", colour.dark, 2.2, alpha=0.5)


sprite("Ui_Granary_lattice", 160, 160, (granary_lattice, WOOD), box=BOX, border=(40, 40, 40, 40))
sprite("Ui_Granary_lattice_mask", 160, 160, (granary_lattice, STONE), box=BOX, border=(40, 40, 40, 40))


def pallet(top, side):
    """A low platform seen from the town's angle, on which stored goods stand."""
    shadow(50, 62, 46, 12)
    poly("6 40 50 18 94 40 94 48 50 70 6 48", side, r=2)
    poly("6 40 50 18 94 40 50 62", top, r=2)
    for t in (0.25, 0.5, 0.75):
        line(f"M{6 + 44 * t} {40 - 22 * t}L{50 + 44 * t} {62 - 22 * t}", top.dark, 1.2, alpha=0.6)


sprite("town_storage_pallet", 240, 150, (pallet, WOOD, WOOD.dark), box=(100, 75), pivot=(0.5, 0.55))
sprite("town_storage_bench", 240, 150, (pallet, MINT, FOREST), box=(100, 75), pivot=(0.5, 0.55))
