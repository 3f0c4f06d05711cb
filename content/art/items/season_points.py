"""Items that are tapped for season, spring and event points."""
from kit import *
from _garnish import LEMON, lemon_slice


def flake(x, y, r, colour=WHITE, width=0.13):
    arms = ""
    for angle in range(0, 360, 60):
        fork = polar(x, y, r * 0.55, angle)
        arms += f"M{x} {y}L%.1f %.1f" % polar(x, y, r, angle)
        for side in (-50, 50):
            arms += "M%.1f %.1fL%.1f %.1f" % (*fork, *polar(*fork, r * 0.32, angle + side))
    tube(arms, r * width, colour, line=BLUE.dark)


def snow_speck():
    star(50, 50, 36, SKY.light, points=6, inner=0.5, line=BLUE.dark)
    dot(50, 50, 8, WHITE)


def snowflake():
    flake(50, 50, 38, SKY.light, 0.17)


def frost_crystal():
    for _ in around(50, 50, 6, 30):
        poly("0 0 -8 -22 0 -34 8 -22", BLUE)
    for _ in around(50, 50, 6):
        poly("0 0 -10 -28 0 -46 10 -28", SKY.light, to=SKY)
    star(50, 50, 15, WHITE, points=6, inner=0.8)


def frost_medal():
    for _ in mirrored():
        poly("44 60 62 56 78 92 66 88 58 97", PURPLE)
    cloud(50, 42, 37, 37, SILVER, puffs=14)
    circle(50, 42, 27, BLUE)
    flake(50, 42, 20)


def season_star():
    glow(50, 50, 50, SKY.light)
    star(50, 50, 42, SKY, points=6, rot=30, inner=0.6)
    star(50, 50, 50, GOLD, points=6, inner=0.6)
    circle(50, 50, 25, BLUE, to=PURPLE)
    flake(50, 50, 18)
    sparkles("12 10 90 88")


def spring_posy():
    for rot in (-62, 62, -25, 25):
        leaf(50, 62, 52, rot, GREEN, 0.2)
    poly("24 52 76 52 54 94 46 94", MINT, r=3)
    for x, y, r, colour in ((28, 44, 17, PINK), (72, 44, 17, PINK), (50, 34, 24, GOLD)):
        flower(x, y, r, colour, centre=ROSE)
    bow(50, 72, 17, ROSE)
    sparkles("12 16 88 14")


def zest_spark():
    star(50, 50, 38, LIME, points=4, inner=0.48)
    circle(50, 50, 9, LEMON)


def zest_star():
    star(50, 52, 44, LIME, inner=0.58)
    lemon_slice(50, 52, 18)


def shooting_zest():
    for end, colour in (("6 62", GOLD), ("36 94", GREEN), ("8 90", LEMON)):
        path(f"M46 28L{end}L74 56Z", colour)
    put(zest_star, 62, 38, 0.78, 14)


def zest_rosette():
    for _ in mirrored():
        poly("44 60 62 56 78 92 66 88 58 97", GREEN)
    cloud(50, 42, 37, 37, GOLD, puffs=16)
    circle(50, 42, 29, WHITE)
    put(zest_star, 50, 41, 0.64)


def zest_trophy():
    put(zest_star, 50, 22, 0.62)
    for _ in mirrored():
        tube("M72 42C98 36 90 66 64 66", 5, GOLD)
    sym("M50 36H76Q76 68 55 72V80L65 86H50", GOLD)
    rect(28, 84, 44, 11, FOREST)
    lemon_slice(50, 53, 11)
    sparkles("12 20 88 16")


chain("jijie_muban_jingyanzhi", [snow_speck, snowflake, frost_crystal, frost_medal, season_star], first=54)
chain("chuntian_tebiede_22_jingyanzhi", [spring_posy])
chain("shijian_jingyanzhi", [zest_spark, zest_star, shooting_zest, zest_rosette, zest_trophy], first=54)
