from kit import *


def crown(metal, gem):
    poly("14 74 10 30 32 50 50 20 68 50 90 30 86 74", metal)
    rect(14, 70, 72, 16, metal.dark, r=4)
    circle(50, 78, 6, gem)
    circle(28, 78, 4, gem.light)
    circle(72, 78, 4, gem.light)
    dots([(10, 30), (50, 20), (90, 30)], 5, metal.light)


def rank_leader():
    circle(50, 50, 46, NAVY)
    with at(50, 52, scale=0.74, origin=(50, 50)):
        crown(GOLD, RED)
    sparkle(80, 20, 8)


def rank_subleader():
    circle(50, 50, 46, TEAL)
    with at(50, 52, scale=0.74, origin=(50, 50)):
        crown(SILVER, SKY)


def help_hand():
    # An open hand that offers a bolt of energy.
    blob("18 70 30 56 52 58 74 50 86 56 82 68 58 78 34 84 20 82", SKIN)
    line("M40 66C48 64 56 64 64 60", SKIN.line, 2)
    poly("56 8 36 40 50 40 42 62 68 28 54 28 64 8", YELLOW)
    shine("M52 14L44 30")


for picture in (rank_leader, rank_subleader, help_hand):
    item(f"guild_core_{picture.__name__}", picture, fit=86, ground=False)
