from kit import *
from kit.treasure import *

# The guild bingo's pictures: the four rank-tier chests, the lobby button's card, the line highlight, the burst
# of a finished square and the full-card celebration.


# ---- The rank tiers: a chest that grows grander with each tier

def tier_chest(colour, trim, jewel, stars):
    def drawing():
        chest(colour, trim, jewel)
        if stars:
            sparkles(" ".join(f"{x} {y}" for x, y in [(16, 18), (84, 16), (88, 52), (12, 56)][:stars]))
    return drawing


TIERS = [(WOOD, COPPER, None, 0), (WOOD, SILVER, SKY, 1), (TEAL, GOLD, RED, 2), (PURPLE, GOLD, GOLD, 4)]
for number, (colour, trim, jewel, stars) in enumerate(TIERS, start=1):
    item(f"Ui_Ranking_rewards_{number:02d}", tier_chest(colour, trim, jewel, stars), fit=86, ground=False)


# ---- The card itself, for the lobby button and the guide

def card(ball_colours, finished=False):
    def drawing():
        rect(10, 10, 80, 80, CREAM, r=10)
        rect(10, 10, 80, 18, RED, r=8)
        for row in range(3):
            for column in range(3):
                x, y = 26 + column * 24, 42 + row * 16
                circle(x, y, 6.5, ball_colours[(row * 3 + column) % len(ball_colours)] if (row + column) % 2 == 0 else SAND)
        if finished:
            # Every square filled: a gold star over the card.
            star(70, 70, 20, GOLD)
            sparkles("16 14 88 12 90 88")
        else:
            with at(68, 70, rot=-18):
                circle(0, 0, 15, GOLD)
                circle(0, 0, 8, WHITE, line=0.6)
    return drawing


item("icon_guild_bingo", card([TEAL, CORAL, GOLD]), fit=86, ground=False)
item("bingo_full_card", card([GOLD, ORANGE, RED], finished=True), fit=88, ground=False)


@sprite("bingo_line", 120, 120, border="30 30 30 30")
def bingo_line():
    rect(4, 4, 112, 112, GOLD, r=26, alpha=0.35, line=0.8)


@sprite("bingo_cell_burst", 140, 140)
def bingo_cell_burst():
    star(70, 70, 62, YELLOW, points=8, inner=0.45, alpha=0.8)
    star(70, 70, 32, WHITE, points=8, inner=0.5, line=0)
    sparkles("24 24 116 28 112 110 30 112")


# ---- The drawn balls that decorate the card


def ball(colour):
    """A glossy bingo ball: its colour, a white face with a star of the same colour, a shine along its top."""
    def drawing():
        circle(50, 54, 40, colour.dark, line=0)
        circle(50, 50, 40, colour)
        circle(50, 50, 21, WHITE, line=0.6)
        star(50, 51, 14, colour, points=5, inner=0.48, line=0.6)
        shine("M22 38C26 24 38 15 52 13")
        circle(30, 28, 4, WHITE, line=0, alpha=0.8)
    return drawing


for name, colour in (("teal", TEAL), ("coral", CORAL), ("gold", GOLD)):
    item(f"bingo_ball_{name}", ball(colour), fit=84, ground=False)
