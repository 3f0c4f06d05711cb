"""The season's golden ticket, for its shop card and its popup."""
from kit import *

PRODUCT_SIZE = 240


def golden_ticket():
    with turn(-14):
        # The stub and the body, with the round bites of a ticket's edge between them.
        path("M10 30H90V44A6 6 0 0 0 90 56V70H10V56A6 6 0 0 0 10 44Z", GOLD, to=ORANGE)
        rect(16, 35, 68, 30, YELLOW, r=3, shade=0, line=GOLD.deep)
        line("M66 34V66", GOLD.deep, width=1.6, alpha=0.8)
        dots([(66, y) for y in (38, 44, 50, 56, 62)], 1.1, GOLD.deep)
        star(41, 50, 11, WHITE)
        star(41, 50, 6.5, GOLD)
        flower(77, 50, 5.5, RED, petals=6, centre=YELLOW)
    sparkles("14 20 88 82 86 18")


item("season_ticket", golden_ticket, size=PRODUCT_SIZE, density=1.25)
