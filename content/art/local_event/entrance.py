"""The marker over the entrance of a running local event: a pennant on a pole, with a star or, once over, a red dot."""
from kit import *


def entrance_pennant():
    tube("M60 8V140", 5, WOOD)
    circle(60, 8, 7, GOLD)
    path("M64 18H112Q118 18 118 24V84Q118 90 112 90H64Z", ORANGE)
    path("M64 18H10L28 54L10 90H64Z", CORAL)
    circle(62, 54, 30, CREAM, shade=0)


def entrance_star():
    star(40, 42, 34, GOLD, points=5)
    sparkles([(70, 12), (12, 16)])


sprite("marker_pin_entrance", 128, 146, entrance_pennant, pivot=(0.5, 0), density=2.5, line=3)
sprite("marker_entrance_star", 80, 80, entrance_star, density=2.5, line=2.5)
