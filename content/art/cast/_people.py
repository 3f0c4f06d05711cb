"""The people of Orvale."""
from kit import *

from _face import MIDDLE, both_eyes
from _person import Person

FAIR, ROSY, TAN = Colour("#ffd9bb"), Colour("#fbc6a6"), Colour("#e8ae7e")
AMBER, UMBER = Colour("#cf9160"), Colour("#a86c47")
AUBURN, GINGER, BLOND = Colour("#c95a34"), Colour("#f08a38"), Colour("#f4c75e")
CHESTNUT, RAVEN = Colour("#7d4a2e"), Colour("#463650")
GREY, SNOW = Colour("#c9c6c8"), Colour("#f1f0f6")
DENIM = Colour("#4f83c4")


def strands(hair, *curves):
    for curve in curves:
        line(curve, hair.dark, 0.8, 0.8)


def gloss(curve):
    shine(curve, 1.6, 0.4)


def freckles():
    dots("33 57 36 58.6 32.6 60 60 58.6 63 57 63.6 60", 0.55, BROWN, 0.65)


def spectacles(frame, r=7.4):
    for _ in both_eyes():
        dot(0, 0, r, WHITE, 0.07)
        ring(0, 0, r, 0.9, frame, line=0.5)
    line(f"M{MIDDLE - 3.2} 49q3.2 -2 6.4 0", frame.dark, 1.1)


def wrinkles():
    for _ in both_eyes():
        line("M6.4 1.6l2.4 .6M5.8 3.8l2 1.4", ROSY.deep, 0.5, 0.7)


def earrings(colour):
    for x in (25, 75):
        circle(x, 59, 2, colour, line=0.6)


def bib(colour, buttons):
    for _ in mirrored():
        tube("M35 76L38 100", 4.6, colour)
    path("M35 97H65L67 116H76V130H24V116H33Z", colour)
    rect(43, 104, 14, 10, colour.light.mix(colour), r=2, shade=0, line=0.6)
    for x in (38.5, 61.5):
        circle(x, 100, 1.9, buttons, line=0.6)


def shirt_collar(colour):
    for _ in mirrored():
        poly("42 74 50 83 42 88 36 78", colour, line=0.8)


def round_collar(colour):
    tube("M41 77Q50 86 59 77", 3.8, colour)


def lapels(shirt, coat):
    poly("40 74 60 74 58 130 42 130", shirt, shade=0.4)
    for _ in mirrored():
        poly("40 75 46 108 33 92 37 88 33 82", coat.light.mix(coat), line=0.8)


def neckerchief(colour):
    path("M39 75Q50 83 61 75L62 79Q57 88 48 94Q41 87 38 79Z", colour)


def checks(colour):
    for step in range(5):
        line(f"M{30 + step * 10} 70V130M20 {84 + step * 10}H80", colour, 2.6, 0.4)


def short_hair(hair):
    path("M24 50C17 30 28 14 46 15C64 10 83 25 76 50C73 46 72 41 71 35C60 38 46 35 39 29"
         "C36 34 32 36 29 37C28 42 27 47 24 50Z", hair)
    strands(hair, "M40 27Q52 22 66 29")
    gloss("M30 26Q34 20 42 19")


def side_tufts(hair):
    for x in (26, 74):
        cloud(x, 41, 5.5, 8.5, hair, puffs=6)


def moustache(hair, droop):
    with at(MIDDLE, 58.6):
        for _ in mirrored(axis=0):
            path(f"M0 -1.4C5 -4 9 0 13 {droop}C10 {droop + 4} 3 3.6 0 1.4Z", hair, line=0.7)


def parted_hair(hair):
    path("M23 53C17 28 32 15 50 15C68 15 83 28 77 53C73 43 60 39 48 27C40 38 27 42 23 53Z", hair)
    strands(hair, "M48 18Q38 30 27 39", "M50 19Q60 32 73 39")
    gloss("M28 30Q32 22 40 20")


def wren_mane():
    path("M50 13C74 13 84 32 82 52C82 62 86 67 84 72C76 80 64 76 50 76"
         "C36 76 24 80 16 72C14 67 18 62 18 52C16 32 26 13 50 13Z", AUBURN.dark)


def wren_crown():
    path("M23 60C13 32 28 14 50 14C72 14 87 32 77 60C73 52 72 44 69 37C66 35 63 32 61 29"
         "C56 36 45 39 36 38L38 34C35 38 31 40 28 41C27 48 26 55 23 60Z", AUBURN)
    strands(AUBURN, "M58 26Q50 33 42 34", "M74 36Q78 44 77 52", "M25 38Q22 44 23 52")
    tube("M22.5 34C28 16 66 11 77.5 34", 4.6, TEAL)
    leaf(68, 19, 14, -12, TEAL, width=0.45)
    leaf(68, 19, 14, 72, TEAL, width=0.45)
    circle(68, 19.5, 3, TEAL)
    dots("29 25.5 39 20 50 18.4 60 20 75 29", 0.9, CREAM)


def wren_in_bloom():
    wren_crown()
    for index, (x, y) in enumerate([(24, 32), (32, 22), (44, 17), (57, 17), (68, 21), (76, 31)]):
        flower(x, y, 7, (PINK, WHITE, CORAL)[index % 3])


def hob_crown():
    side_tufts(GREY)
    cap = Colour("#8a9a5b")
    with inside(path("M22 36C16 18 36 11 54 12C72 12 85 22 78 37C60 30 40 30 22 36Z", cap)):
        for x in range(24, 84, 8):
            line(f"M{x} 8l-4 32", cap.dark, 0.7)
    path("M15 37C22 26 54 26 72 34C56 33 30 41 15 37Z", cap.dark)
    flower(70, 25, 4.6, WHITE)


def hob_front():
    wrinkles()
    moustache(SNOW, 3.4)


def hob_clothes():
    checks(WOOD)
    for _ in mirrored():
        path("M39 74L50 100V130H22V80Z", FOREST)
    dots("48 106 48 116", 1.4, GOLD)
    rect(56, 108, 10, 8, FOREST.dark, r=1.5, shade=0, line=0.6)
    sprout(61, 108, 9)


def marnie_mane():
    cloud(50, 46, 35, 31, CHESTNUT, puffs=12)


def marnie_crown():
    with union(CHESTNUT):
        for x, y, r in [(27, 37, 7), (35, 30, 8), (47, 28, 7), (59, 29, 8), (70, 34, 7), (75, 41, 5)]:
            circle(x, y, r)
    with at(53, 22, rot=7):
        cloud(0, -9, 23, 10, WHITE, puffs=8)
        rect(-17, -5, 34, 8, WHITE, r=3)
    earrings(RED)


def marnie_clothes():
    dots(scatter(50, 92, 26, 16, 22), 1.1, WHITE, 0.8)
    for _ in mirrored():
        tube("M39 76L38 98", 3, WHITE)
    cloud(50, 112, 20, 21, WHITE, puffs=14)
    heart(50, 108, 5.5, ROSE)


def theo_crown():
    hair = RAVEN
    path("M24 50C19 40 20 32 23 27L18 24L28 21C30 14 38 13 42 13L40 8C48 8 54 10 57 13L63 9L65 16"
         "C78 20 81 36 76 50C73 46 72 41 71 35L64 37L61 32L52 36L50 31L39 35L37 31L29 37"
         "C28 42 27 47 24 50Z", hair)
    gloss("M30 25Q36 18 46 18")
    tube("M72 49L86 38", 2.4, YELLOW)
    dot(86.4, 37.7, 1.4, PINK)


def theo_clothes():
    checks(WINE)
    bib(WOOD, STEEL)
    tube("M53 105V98", 2, SILVER)


def mayor_crown():
    side_tufts(CHESTNUT)
    with at(51, 29, rot=5):
        path("M-16 0L-19 -25Q0 -29 19 -25L16 0Z", CHARCOAL)
        path("M-16.3 -2L-17.2 -9Q0 -6 17.2 -9L16.3 -2Z", RED)
        path("M-28 -3Q0 3 28 -3C28 7 -28 7 -28 -3Z", CHARCOAL)
        shine("M-13 -22L-12 -12", 1.8, 0.3)


def mayor_front():
    with at(MIDDLE, 58.6):
        for _ in mirrored(axis=0):
            path("M0 -1.2C5 -4 9 2 13 -1Q15 -3 14 -5C20 -1 14 5 7 3.4Q3 3 0 1.2Z", CHESTNUT, line=0.7)


def mayor_clothes():
    lapels(WHITE, PURPLE)
    for step in range(-5, 6):
        circle(50 + step * 3.9, 106 - step * step * 0.92, 2.2, GOLD, line=0.6)
    circle(50, 113, 6.6, GOLD)
    star(50, 113, 4, RED, line=0.5)


def mayor_collar():
    shirt_collar(WHITE)
    bow(50, 84, 7.5, RED)


def pip_crown():
    path("M24 52L19 45L21 26H79L81 45L76 52L72 39L66 41L62 35L54 40L50 35L42 39L37 35L28 41Z", GINGER)
    tweed = Colour("#c79a62")
    with inside(path("M21 33C20 4 80 4 79 33Q50 26 21 33Z", tweed)):
        for step in range(6):
            line(f"M{25 + step * 10} 6V36M18 {14 + step * 8}H82", tweed.deep, 1, 0.45)
    path("M10 37C16 26 44 25 58 31C44 32 26 40 10 37Z", tweed.dark)
    path("M72 30Q86 29 90 38Q80 38 72 30Z", tweed.dark)
    bow(50, 10, 6, BROWN)


def pip_clothes():
    for y in range(88, 130, 10):
        line(f"M20 {y}Q50 {y + 4} 80 {y}", CREAM, 4)
    line("M42 80L50 100L58 80", BROWN, 0.9)
    tube("M53 113L58 121", 2.6, BROWN)
    circle(50, 107, 6.4, GLASS, shade=0)
    ring(50, 107, 6.4, 1.6, BRASS)
    shine("M46.6 106Q47 103.6 49.6 103.4", 1.1)


def iris_mane():
    cloud(54, 17, 19, 14, RAVEN, puffs=9)
    cloud(50, 42, 31, 27, RAVEN, puffs=13)


def iris_crown():
    path("M24 47C20 26 34 17 50 17C66 17 80 26 76 47C72 34 62 29 49 29C37 29 28 35 24 47Z", RAVEN)
    tube("M26 30C36 17 64 16 75 30", 3.6, GOLD)
    leaf(73, 29, 15, 48, GREEN)
    flower(72, 28, 6.4, CORAL)
    earrings(GOLD)


def iris_clothes():
    lapels(FOREST, WHITE)
    sprout(64, 108, 12)
    rect(59, 106, 10, 9, WHITE, r=1.5, shade=0, line=0.7)


def clem_mane():
    ellipse(50, 31, 44, 15, STRAW.dark, rot=-4)
    ellipse(50, 46, 29, 24, BLOND.dark)


def clem_crown():
    for x, lean in ((24, -0.6), (76, 0.6)):
        for step in range(4):
            ellipse(x + lean * step, 61 + step * 6.4, 4.8 - step * 0.3, 4.4, BLOND)
        bow(x + lean * 4, 85, 4.4, RED)
    parted_hair(BLOND)
    with at(50, 27, rot=-4):
        path("M-22 0C-22 -26 22 -26 22 0Z", STRAW)
        path("M-22 0L-21.4 -6Q0 -10 21.4 -6L22 0Z", RED)
        path("M-44 5C-34 -6 34 -6 44 5C30 1 -30 1 -44 5Z", STRAW)
    ellipse(70, 11, 2.4, 3.4, GLASS, rot=20, line=0.5)
    with inside(ellipse(69, 15.6, 4.4, 3.2, YELLOW, line=0.7)):
        line("M68.4 11v9M71.2 11v9", INK, 1.2)


def otto_beard():
    with union(SNOW):
        cloud(48.6, 70, 21, 12.5, puffs=10)
        for x in (29, 69):
            cloud(x, 62, 6.4, 8, puffs=6)
    side_tufts(SNOW)


def otto_crown():
    path("M24 29C10 17 32 9 50 9C68 9 90 17 76 29Z", WHITE)
    path("M24 26Q50 21 76 26V34Q50 29 24 34Z", NAVY)
    path("M20 36C28 27 60 27 72 33C58 35 36 40 20 36Z", CHARCOAL)
    ring(47.5, 14.4, 1.3, 0.9, GOLD, line=0.4)
    tube("M47.5 16V24M43 21Q47.5 27.6 52 21M45 18H50", 1.2, GOLD, line=0.5)


def otto_clothes():
    lapels(CREAM, NAVY)
    for y in range(90, 126, 7):
        line(f"M46 {y}H54", RED, 2.2)
    for x, y in ((36, 106), (64, 106), (36, 117), (64, 117)):
        circle(x, y, 2, GOLD, line=0.6)


def odile_mane():
    cloud(50, 48, 32, 23, SNOW, puffs=11)
    tube("M68 70L92 48", 1.8, WOOD)
    drop(92.4, 47, 2, BLUE)
    circle(77, 62, 9, SNOW)


def odile_crown():
    parted_hair(SNOW)
    with at(54, 19, rot=10):
        tube("M0 -9l1 -5", 2, WINE)
        path("M-29 4C-30 -14 32 -14 31 5C30 10 20 6 0 4C-16 3 -27 10 -29 4Z", WINE)
    earrings(SKY)


def odile_front():
    wrinkles()
    spectacles(LILAC.dark)
    ellipse(63.5, 62, 2.4, 1, BLUE, rot=-25, flat=True, alpha=0.7)


def odile_clothes():
    for x, y, paint in [(34, 112, YELLOW), (44, 119, ROSE), (62, 116, LIME), (56, 107, WHITE)]:
        cloud(x, y, 2.8, 2.4, paint, puffs=5, flat=True)
    poly("63 98 71 94 69 101", SKY, r=0.4, line=0.5)
    ellipse(62, 99, 4.2, 3, SKY, line=0.6)
    circle(58.4, 96, 2.3, SKY, line=0.6)


def postie_crown():
    parted_hair(CHESTNUT)
    path("M24 30C22 7 78 7 76 30Z", RED)
    path("M17 34C26 24 60 24 76 30C58 30 34 38 17 34Z", NAVY)
    rect(42, 15, 11, 7.5, CREAM, r=1, line=0.6)
    line("M42.6 15.8l4.9 3.6l4.9 -3.6", BROWN, 0.6)


def satchel():
    tube("M32 78L72 126", 5, BROWN)


def finch_front():
    wrinkles()
    spectacles(IRON)


def student_crown():
    short_hair(CHESTNUT)
    cloud(52, 8, 6, 5.4, CREAM)
    path("M23 32C22 2 78 2 77 32Z", ORANGE)
    tube("M24 32Q50 24 76 32", 7, ORANGE.dark)


def florist_mane():
    path("M50 14C76 14 82 34 81 56L84 92H16L19 56C18 34 24 14 50 14Z", RAVEN)


def florist_crown():
    parted_hair(RAVEN)
    flower(28, 28, 8, PINK)
    flower(37, 20, 5.4, WHITE)


def felix_crown():
    short_hair(CHESTNUT)
    gloss("M52 20Q62 18 70 26")


def felix_clothes():
    lapels(WHITE, NAVY)
    rect(58, 96, 9, 5, RED, r=1)


def wren(crown=wren_crown):
    return Person(FAIR, AUBURN, FOREST, YELLOW.mix(GOLD), lambda: bib(DENIM, GOLD), crown, wren_mane,
                  front=freckles, collar=lambda: round_collar(GOLD), trousers=DENIM, shoes=RED,
                  build=0.92, lashes=True)


WREN, WREN_IN_BLOOM = wren(), wren(wren_in_bloom)
HOB = Person(ROSY, GREY, IRON, CREAM, hob_clothes, hob_crown, front=hob_front,
             collar=lambda: neckerchief(RED), trousers=BROWN, shoes=FOREST, jaw=1, nose=1.7, brow=2.6)
MARNIE = Person(TAN, CHESTNUT, BROWN, PINK, marnie_clothes, marnie_crown, marnie_mane,
                collar=lambda: round_collar(WHITE), trousers=ROSE, build=1.1, jaw=2.5, lashes=True)
THEO = Person(AMBER, RAVEN, BROWN, RED, theo_clothes, theo_crown, collar=lambda: shirt_collar(RED),
              trousers=WOOD, shoes=SOIL, build=1.1, jaw=1.5, nose=1.15, brow=2.1)
MAYOR = Person(ROSY, CHESTNUT, BLUE, PURPLE, mayor_clothes, mayor_crown, front=mayor_front,
               collar=mayor_collar, trousers=CHARCOAL, shoes=INK, build=1.2, jaw=4, nose=1.45, brow=1.9)
PIP = Person(FAIR, GINGER, BLUE, GREEN, pip_clothes, pip_crown, front=freckles,
             collar=lambda: round_collar(FOREST), trousers=BROWN, shoes=BLUE, build=0.8, jaw=1)
IRIS = Person(UMBER, RAVEN, BROWN, WHITE, iris_clothes, iris_crown, iris_mane,
              front=lambda: spectacles(GOLD), collar=lambda: round_collar(FOREST), trousers=FOREST,
              build=0.92, lashes=True)
CLEM = Person(TAN.mix(ROSY), BLOND, TEAL, CORAL, lambda: (checks(WHITE), bib(FOREST, GOLD)), clem_crown,
              clem_mane, front=freckles, collar=lambda: neckerchief(YELLOW), trousers=FOREST, lashes=True)
OTTO = Person(TAN, GREY, BLUE, NAVY, otto_clothes, otto_crown, beard=otto_beard,
              front=lambda: moustache(SNOW, 1), trousers=CHARCOAL, shoes=YELLOW, build=1.15, jaw=2,
              nose=1.7, brow=2.6)
ODILE = Person(FAIR, GREY, FOREST, BLUE, odile_clothes, odile_crown, odile_mane, front=odile_front,
               collar=lambda: neckerchief(GOLD), trousers=WINE, build=0.92, lashes=True)
POSTIE = Person(AMBER, CHESTNUT, BROWN, SKY, satchel, postie_crown,
                lambda: ellipse(50, 50, 31, 26, CHESTNUT.dark), collar=lambda: shirt_collar(WHITE),
                lashes=True)
FINCH = Person(FAIR, GREY, IRON, STRAW, lambda: lapels(WHITE, STRAW), lambda: side_tufts(SNOW),
               front=finch_front, collar=lambda: bow(50, 82, 7, TEAL), nose=1.4, brow=2.2)
STUDENT = Person(UMBER, RAVEN, BROWN, TEAL, satchel, student_crown, collar=lambda: round_collar(CREAM),
                 nose=1.1, brow=1.8)
FLORIST = Person(FAIR.mix(SAND, 0.3), RAVEN, SOIL, LILAC, lambda: bib(MINT, WHITE), florist_crown,
                 florist_mane, collar=lambda: round_collar(WHITE), build=0.9, lashes=True)
FELIX = Person(AMBER, CHESTNUT, GREEN, NAVY, felix_clothes, felix_crown, collar=lambda: bow(50, 82, 7, RED),
               trousers=NAVY, shoes=INK, build=1.0, jaw=1.8, nose=1.2, brow=2.0)

# The speaking cast: sprite name -> (model key, person).
CAST = {
    "wren": ("Zidozu", WREN), "hob": ("Hob", HOB), "marnie": ("Marnie", MARNIE),
    "theo": ("Theo", THEO), "mayor": ("Mayor", MAYOR), "pip": ("Pip", PIP), "iris": ("Iris", IRIS),
    "clem": ("Clem", CLEM), "otto": ("Otto", OTTO), "odile": ("Odile", ODILE),
    "felix": ("Felix", FELIX),
}
