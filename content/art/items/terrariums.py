"""Terrariums: glass, then ever larger gardens under it."""
from kit import *


def mushroom(x, y, r):
    rect(x - r * 0.35, y - r, r * 0.7, r, CREAM, r=1.5)
    path(f"M{x - r} {y - r * 0.9}a{r} {r} 0 0 1 {2 * r} 0Z", RED)
    dots([(x - r * 0.4, y - r * 1.3), (x + r * 0.35, y - r * 1.45)], r * 0.17, WHITE)


def fern(x, y, height, colour=GREEN):
    for rot, share in ((-62, 0.7), (62, 0.7), (-30, 0.9), (30, 0.9), (0, 1)):
        leaf(x, y, height * share, rot, colour.mix(LIME, share - 0.7), width=0.22)


def earth(top):
    rect(0, top + 4, 100, 30, SOIL, flat=True)
    cloud(50, top + 3, 46, 5, LIME.dark, puffs=14, line=0.6)


def lake_glass():
    poly("22 54 44 26 72 34 68 68 36 76", MINT, r=10)
    shine("M33 53L46 36", 3.4)
    poly("58 76 70 58 88 66 80 82", SKY, r=6)


def tumbler():
    with inside(path("M26 20H74L68 84Q50 91 32 84Z", GLASS)):
        path("M32 52Q50 58 68 52L65 79Q50 85 35 79Z", WATER, line=0)
    ellipse(50, 20, 24, 6, GLASS.light, shade=0, line=GLASS.line)
    shine("M35 34L38 70", 3, 0.9)


def jar():
    return sym("M50 22H70V30Q80 34 80 46V80Q80 90 68 90H50", GLASS)


def jam_jar():
    jar()
    rect(36, 52, 28, 22, CREAM, r=5, shade=0, line=0.7)
    heart(50, 63, 6.5, RED)
    with inside(path("M30 12H70L72 22L80 33L66 31L58 36L50 31L42 36L34 31L20 33L28 22Z", RED)):
        line("M38 10L34 36M50 10V36M62 10L66 36M20 17H80M20 29H80", WHITE, 3, 0.7)
    tube("M28 23H72", 2.6, STRAW)
    shine("M27 48V74", 3, 0.9)


def jar_garden():
    poly("32 10 68 10 66 24 34 24", WOOD, r=3)
    with inside(jar()):
        sprout(46, 74, 38)
        earth(71)
        mushroom(66, 74, 8)
    rect(27, 20, 46, 7, GLASS, r=3.5)
    shine("M27 46V64", 3, 0.9)


def bell_cloche():
    circle(50, 11, 7, GLASS)
    with inside(path("M18 82V48A32 32 0 0 1 82 48V82Z", GLASS)):
        tube("M50 76V44", 3, GREEN)
        fern(50, 78, 30)
        earth(74)
        flower(50, 39, 14, ROSE)
    shine("M25 52Q25 32 38 25", 3, 0.9)
    rect(11, 81, 78, 10, WOOD, r=5)


def crystal_terrarium():
    outline = "50 6 90 38 76 88 24 88 10 38"
    with inside(poly(outline, GLASS)):
        fern(42, 76, 44, FOREST)
        earth(72)
        flower(66, 52, 11, ORANGE, centre=YELLOW)
        mushroom(64, 76, 9)
        flower(33, 68, 8, LILAC)
    tube("M50 6L28 42L24 88M50 6L72 42L76 88M10 38L28 42M90 38L72 42", 1.8, GOLD)
    tube(f"M{outline}Z", 4, GOLD)
    shine("M21 35L34 24")
    circle(50, 5, 4.5, GOLD)


def little_glasshouse():
    for _ in mirrored():
        with inside(path("M6 84V60Q8 44 30 44V84Z", GLASS)):
            fern(18, 84, 30)
            flower(18, 66, 7, YELLOW, centre=ORANGE)
        tube("M6 84V60Q8 44 30 44", 3.4, WHITE)
    dome = "M28 84V40Q28 20 50 14Q72 20 72 40V84"
    with inside(path(dome + "Z", GLASS)):
        fern(50, 84, 42, FOREST)
        rose(50, 56, 10, ROSE)
        flower(39, 73, 7, WHITE)
        flower(61, 73, 7, CORAL)
    tube("M28 40H72M42 40Q42 22 50 14Q58 22 58 40", 2.2, WHITE)
    tube(dome, 3.8, WHITE)
    drop(50, 11, 4.5, GOLD)
    rect(2, 82, 96, 9, GOLD, r=3)
    sparkles("14 26 86 22")


chain("bolirongqi", [lake_glass, tumbler, jam_jar, jar_garden, bell_cloche, crystal_terrarium,
                     little_glasshouse], first=54, last=92)
