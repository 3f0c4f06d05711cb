"""The seasons' dressing for the manor's front, one for each season that sells it: larger than the pieces of the lawn,
so that it reads from across the square. deco_season_<season>_manor."""
from _town import *

DENSITY = 1.25


def manor_piece(draw):
    register(f"deco_{draw.__name__}", draw, DENSITY)
    return draw


def lantern_pumpkin(s, u, v, size):
    card = s.card(u, v, 0, size=size)
    for a, wide in ((-0.09, 0.13), (0.09, 0.13), (0, 0.11)):
        card.ball(a, 0.13, wide, 0.15, ORANGE)
    card.stroke([(0, 0.27), (0.03, 0.35)], HEDGE, 4, outlined=True)
    for a in (-0.06, 0.06):
        card.shape([(a - 0.03, 0.15), (a + 0.03, 0.15), (a, 0.2)], LEMON, line=1.2)


@manor_piece
def season_halloween_manor(s):
    """A scarecrow in a witch's hat keeps watch over a heap of lit pumpkins."""
    s.shadow(0, 0, 0.55)
    s.post(0.15, 0, 1.3, TIMBER, 5)
    arms = s.card(0.15, 0, 0.95)
    arms.stroke([(-0.35, 0), (0.35, 0.04)], TIMBER, 5, outlined=True)
    arms.shape([(-0.16, 0.1), (0.16, 0.1), (0.2, -0.35), (-0.2, -0.35)], PURPLE)
    arms.ball(0, 0.24, 0.12, 0.12, STRAW)
    arms.shape([(-0.2, 0.33), (0.2, 0.33), (0.02, 0.7)], DARK)
    arms.shape([(-0.26, 0.32), (0.26, 0.32), (0.22, 0.36), (-0.22, 0.36)], DARK)
    for u, v, size in ((-0.3, 0.2, 1.5), (-0.05, -0.35, 1.2), (0.35, -0.25, 1.0), (-0.45, -0.2, 0.9)):
        lantern_pumpkin(s, u, v, size)


@manor_piece
def season_christmas_manor(s):
    """A snowman in a red scarf beside a sledge of presents."""
    s.shadow(0, 0, 0.6)
    body = s.card(0.1, 0.1, 0)
    body.ball(0, 0.28, 0.3, 0.28, WHITE)
    body.ball(0, 0.72, 0.21, 0.2, WHITE)
    body.stroke([(-0.2, 0.56), (0.2, 0.58)], RED, 6, outlined=True)
    body.shape([(-0.14, 0.9), (0.14, 0.9), (0.12, 1.1), (-0.12, 1.1)], DARK)
    body.shape([(0, 0.73), (0.14, 0.7), (0, 0.69)], ORANGE)
    for a, b in ((-0.07, 0.78), (0.07, 0.78), (0, 0.35), (0, 0.22)):
        body.dot(a, b, 0.025, DARK)
    for u, v, colour in ((-0.45, -0.15, LEAF), (-0.2, -0.45, RED), (-0.5, -0.5, BLUE)):
        for wall in s.box(u, v, 0, 0.24, 0.24, 0.2, colour):
            wall.stripes(GOLD, 2)


@manor_piece
def season_spring_manor(s):
    """An arch of spring flowers over the path, with a basket of eggs at its foot."""
    s.shadow(0, 0, 0.6, 1.0)
    for v in (-0.5, 0.5):
        s.post(0, v, 1.3, WHITE, 5)
    arch = [(0, -0.5, 1.3), (0, -0.35, 1.55), (0, 0, 1.65), (0, 0.35, 1.55), (0, 0.5, 1.3)]
    s.stroke(arch, WHITE, 5, outlined=True)
    garland(s, arch, PINK, 0.17)
    basket = s.card(0.3, 0.1, 0)
    basket.shape([(-0.18, 0.2), (0.18, 0.2), (0.14, 0), (-0.14, 0)], STRAW)
    for a, colour in ((-0.08, SKY), (0, LEMON), (0.08, LILAC)):
        basket.ball(a, 0.24, 0.05, 0.07, colour)


@manor_piece
def season_summer_manor(s):
    """A striped parasol over a deckchair and a bucket of shells."""
    s.shadow(0, 0, 0.6)
    s.post(0, 0, 1.2, WHITE, 4)
    canopy(s, 1.1, 0.6, 0.3, RED, WHITE)
    chair = s.card(0.25, 0.15, 0)
    chair.shape([(-0.2, 0.05), (0.2, 0.05), (0.24, 0.35), (-0.05, 0.45)], TEAL)
    chair.stroke([(-0.2, 0), (-0.05, 0.45)], WOOD, 3, outlined=True)
    chair.stroke([(0.2, 0), (0.24, 0.35)], WOOD, 3, outlined=True)
    s.drum(-0.35, -0.25, 0, 0.12, 0.2, BLUE)
    s.card(-0.35, -0.25, 0.2).ball(0, 0.03, 0.07, 0.05, PINK)
