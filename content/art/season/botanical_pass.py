"""The weekly garden pass's tickets in the shop."""
from kit import *
from kit.treasure import *

PRODUCT_SIZE = 240
TICKET = Colour("#f3c64e")


def ticket(colour, emblem):
    """A ticket with notched ends, laid slightly askew, and its emblem in a ring."""
    with turn(-12):
        path("M12 30H88Q86 40 94 44V56Q86 60 88 70H12Q14 60 6 56V44Q14 40 12 30Z", colour)
        line("M26 34V66M74 34V66", colour.deep, 1.2, alpha=0.6)
        dots("26 38 26 46 26 54 26 62 74 38 74 46 74 54 74 62", 1.4, colour.deep)
        circle(50, 50, 15, CREAM)
        emblem()


def sprig():
    leaf(44, 58, 18, -30, GREEN)
    leaf(56, 58, 18, 30, FOREST)
    flower(50, 46, 8, PINK)


def lotus():
    for rot in (-50, -25, 0, 25, 50):
        leaf(50, 58, 17, rot, ROSE if rot else PINK, width=.5)
    dot(50, 54, 2.4, GOLD)


@sprite("shop_botanical_ticket", PRODUCT_SIZE, PRODUCT_SIZE, box=(100, 100))
def plain_ticket():
    shadow(50, 88, 34, 5)
    ticket(TEAL, sprig)


@sprite("shop_botanical_ticket_gold", PRODUCT_SIZE, PRODUCT_SIZE, box=(100, 100))
def gold_ticket():
    shadow(50, 88, 34, 5)
    ticket(TICKET, lotus)
    sparkles("16 20 86 24 80 82")


@sprite("shop_botanical_ticket_inventory", PRODUCT_SIZE, PRODUCT_SIZE, box=(100, 100))
def storage_ticket():
    shadow(50, 90, 38, 5)
    with at(-4, -12, scale=0.9):
        ticket(TICKET, sprig)
    with at(46, 44, scale=0.52):
        crate(WOOD)
    sparkles("12 16 90 26")
