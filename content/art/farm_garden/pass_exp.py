"""The garden points that a farm order earns toward the week's pass, as the reward popup shows them."""
from kit import *
from kit.treasure import xp_star

LEAF = Colour("#4fb877")


def pass_points():
    """A round green seal with a sprouting leaf pair and a bright star."""
    for x, rot in ((36, 18), (64, -18)):
        with at(x, 72, rot=rot):
            poly("-8 0 8 0 8 24 0 18 -8 24", PURPLE, r=1)
    circle(50, 44, 34, FOREST)
    circle(50, 44, 27, LIME.light, shade=0)
    tube("M50 64Q48 52 50 40", 4, FOREST)
    leaf(50, 48, 17, -55, LEAF)
    leaf(50, 44, 15, 58, LEAF)
    xp_star(50, 30, 11)
    sparkles("86 14 14 78")


item("tuxiang_icon_zhiwu_Xp", pass_points, fit=88, ground=False)
