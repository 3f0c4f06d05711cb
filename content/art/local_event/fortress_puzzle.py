"""The fortress's puzzle: the finished picture that its twelve pieces make, and the board they are laid on."""
from kit import *


def culprit():
    """The palace cat, caught with the crown on its head and a butterfly on its nose, under the tower's window."""
    rect(2, 2, 96, 129, NAVY, r=4)
    rect(2, 104, 96, 27, FOREST, r=4)
    path("M58 12A22 22 0 1 0 80 40A17 17 0 0 1 58 12Z", YELLOW)
    poly("10 120 14 50 36 50 40 120", STONE.light)
    poly("8 52 25 26 42 52", RED)
    path("M19 100V84Q25 76 31 84V100Z", YELLOW, shade=0)
    for _ in mirrored():
        poly("34 62 36 38 48 50", WOOD, r=3)
    ellipse(50, 72, 26, 20, WOOD)
    ellipse(50, 80, 11, 8, CREAM, flat=True)
    line("M36 70Q41 75 46 70M54 70Q59 75 64 70", INK, 2.4)
    dot(50, 77, 3, ROSE)
    poly("36 50 32 34 42 42 50 30 58 42 68 34 64 50", GOLD)
    gem(50, 44, 4, RED)
    for _ in mirrored():
        ellipse(45, 62, 5, 7, SKY, rot=-35)
    tube("M50 58V66", 2.4, CHARCOAL)
    sparkles("76 60 84 82 20 22")


def puzzle_board():
    """Three slots across and four down, in a wooden frame."""
    rect(2, 2, 96, 127, WOOD, r=6)
    rect(5, 5, 90, 121, SAND.light, r=3, shade=0)
    for x in (35, 65):
        line(f"M{x} 7V124", SAND.dark, 1.2, 0.6)
    for y in (35, 65.5, 96):
        line(f"M7 {y}H93", SAND.dark, 1.2, 0.6)


sprite("fortress_puzzle_picture", 600, 800, culprit, box=(100, 133), line=1)
sprite("fortress_puzzle_board", 640, 840, puzzle_board, box=(100, 131), line=1)
