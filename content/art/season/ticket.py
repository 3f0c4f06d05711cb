"""The season's golden ticket, sold in the shop."""
from kit import *


def ticket():
    with turn(-18):
        rect(10, 28, 80, 46, GOLD, r=7)
        for y in (34, 46, 58, 68):
            dot(10, y, 3.2, GOLD.deep)
            dot(90, y, 3.2, GOLD.deep)
        rect(20, 36, 60, 30, YELLOW.light, r=5, shade=0)
        line("M63 36V66", GOLD.deep, width=1.4)
        star(41, 51, 11, RED, inner=0.5)
        for y in (44, 51, 58):
            line(f"M68 {y}H75", GOLD.deep, width=1.6)
    sparkles("16 18 86 86")


item("season_ticket", ticket, ground=False)
