"""The spring and Easter passes: their buttons in the town and the golden tickets that their purchase popups sell."""
from kit import *


def ticket(colour, trim):
    """A pass ticket with notched ends, a perforated stub and a gold rim."""
    with inside(path("M8 30H92V44A6 6 0 0 0 92 56V70H8V56A6 6 0 0 0 8 44Z", colour)):
        rect(64, 30, 28, 40, colour.light, flat=True)
    line("M64 33V67", trim.dark, 2.4, alpha=0.7)
    for y in range(36, 66, 7):
        dot(64, y, 1.6, trim.dark)


def blossom_sprig(x, y, r):
    tube(f"M{x - r} {y + r}Q{x} {y} {x + r * 0.6} {y - r * 0.9}", max(2.5, r * 0.18), WOOD)
    leaf(x - r * 0.3, y + r * 0.2, r * 0.9, -60, LIME)
    flower(x + r * 0.5, y - r * 0.8, r * 0.55, PINK, petals=5, centre=GOLD)
    flower(x - r * 0.2, y - r * 0.1, r * 0.4, PINK.light, petals=5, centre=GOLD)


def easter_egg(x, y, r, colour, band):
    with inside(ellipse(x, y, r * 0.78, r, colour)):
        rect(x - r, y - r * 0.15, 2 * r, r * 0.34, band, flat=True)
        dots(f"{x - r * 0.35} {y + r * 0.5} {x + r * 0.35} {y + r * 0.5}", r * 0.12, WHITE)


def spring_pass_button():
    glow(50, 52, 44, PINK.light)
    with turn(-12):
        ticket(GREEN, GOLD)
        blossom_sprig(34, 52, 16)
    star(80, 22, 8, GOLD)
    sparkles("16 22 86 78")


def easter_pass_button():
    glow(50, 52, 44, YELLOW.light)
    with turn(-12):
        ticket(LILAC, GOLD)
        easter_egg(34, 50, 15, YELLOW, SKY)
    star(80, 22, 8, GOLD)
    sparkles("16 22 86 78")


def spring_ticket():
    glow(50, 50, 48, GOLD.light)
    ticket(GOLD, BRASS)
    blossom_sprig(30, 50, 18)
    put(lambda: star(50, 50, 30, GOLD.light), 78, 50, 0.34)
    sparkles("14 20 88 24 84 82")


def easter_ticket():
    glow(50, 50, 48, GOLD.light)
    ticket(GOLD, BRASS)
    easter_egg(26, 50, 14, PINK, YELLOW)
    easter_egg(44, 54, 11, SKY, LILAC)
    put(lambda: star(50, 50, 30, GOLD.light), 78, 50, 0.34)
    sparkles("14 20 88 24 84 82")


item("hud_spring_pass", spring_pass_button, fit=88, ground=False)
item("hud_easter_pass", easter_pass_button, fit=88, ground=False)
item("lobby_event_pass_ticket_Spring_0", spring_ticket, fit=90, ground=False, size=300, density=1)
item("lobby_event_pass_ticket_Easter_0", easter_ticket, fit=90, ground=False, size=300, density=1)
