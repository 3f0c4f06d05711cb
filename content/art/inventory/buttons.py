"""The pictures on the buttons of the storage, the recycle bin and the album."""
from kit import *


def storage_crate():
    rect(18, 34, 64, 22, WOOD.deep, r=3)
    with at(36, 34, rot=-14):
        rect(-9, -20, 18, 34, TEAL, r=5)
        rect(-6, -26, 12, 8, SAND, r=2)
    with at(64, 34, rot=18):
        rect(-3, -18, 6, 34, STRAW, r=3)
        rect(-13, -26, 26, 12, STEEL, r=3)
    rect(14, 44, 72, 44, WOOD, r=4)
    line("M18 59H82M18 73H82", WOOD.dark, 1.6)
    for _ in mirrored():
        rect(11, 42, 12, 48, WOOD.light, r=3)
        dots("17 50 17 82", 1.6, IRON)
    rect(38, 55, 24, 9, WOOD.deep, r=4.5, shade=0)


def recycle_bin():
    poly("24 36 76 36 70 90 30 90", TEAL, r=4)
    line("M41 55A12 12 0 1 1 39 70", WHITE, 5)
    poly("33 47 34 62 48 58", WHITE, flat=True)
    with at(50, 30, rot=-8):
        tube("M-9 -4V-13H9V-4", 4, STEEL)
        rect(-32, -6, 64, 12, MINT, r=5)


def album():
    with turn(-8):
        rect(22, 16, 60, 74, CREAM, r=5)
        poly("62 78 74 78 74 98 68 93 62 98", RED)
        rect(18, 10, 64, 72, TEAL, r=6)
        rect(18, 10, 13, 72, TEAL.dark, r=5)
        line("M20 24H29M20 68H29", GOLD, 3)
        rect(38, 24, 36, 42, CREAM, r=5)
        leaf(55, 60, 15, 55, GREEN)
        line("M56 46V61", FOREST, 2.4)
        flower(56, 41, 12, CORAL)


item("inventory_crate", storage_crate, fit=88)
item("inventory_bin", recycle_bin)
item("inventory_book", album, fit=86)
