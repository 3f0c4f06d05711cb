"""What the city draws over the town: debris, signs and the screen cover. Debris is white, and tinted where it is used."""
from kit import *

PALE, SHADE = "#ffffff", "#dcdcdc"


def puff():
    for colour, shrink, shift in ((SHADE, 1, 0), (PALE, 0.9, -3)):
        for x, y, r in ((50, 52, 30), (27, 58, 20), (72, 60, 21), (37, 35, 20), (63, 37, 19), (50, 68, 20)):
            dot(x + shift, y + shift, r * shrink, colour)


def falling_leaf():
    path("M8 70C14 28 52 14 92 26C84 70 46 88 8 70Z", PALE, flat=True)
    path("M8 70L92 26C84 70 46 88 8 70Z", SHADE, flat=True)


def pebble():
    poly("14 40 46 14 84 30 88 66 52 88 18 74", "#c4c4c4", r=8, flat=True)
    poly("14 40 46 14 84 30 62 58 24 62", PALE, r=6, flat=True)


def chip():
    poly("6 56 70 34 96 40 80 54 20 68", SHADE, r=2, flat=True)
    poly("6 56 70 34 96 40 30 58", PALE, r=2, flat=True)


def ground_glow():
    raw('<radialGradient id="warm"><stop stop-color="#fff7c2" stop-opacity="0.95"/>'
        '<stop offset="1" stop-color="#ffe45c" stop-opacity="0"/></radialGradient>'
        '<ellipse cx="85" cy="45" rx="85" ry="45" fill="url(#warm)"/>')


def download_sign():
    shadow(50, 92, 30, 5)
    circle(50, 48, 42, CREAM)
    circle(50, 48, 34, BLUE)
    poly("43 24 57 24 57 43 69 43 50 63 31 43 43 43", WHITE, r=2.5)
    rect(33, 66, 34, 6, WHITE, r=3)


def hold_dial():
    circle(50, 50, 46, CREAM)
    raw(f'<circle cx="50" cy="50" r="34" fill="none" stroke="{SAND.dark}" stroke-width="12"/>')
    flower(50, 50, 21, PINK)


def hold_ring():
    raw(f'<circle cx="50" cy="50" r="34" fill="none" stroke="{GREEN}" stroke-width="12"/>')


def billows():
    """The edge of a bank of cloud; its foot is plain white, to be continued by a rectangle."""
    puffs = ((40, 210, 170), (270, 170, 140), (470, 230, 150), (690, 175, 165), (920, 225, 145), (1120, 160, 135),
             (1330, 215, 160), (1560, 180, 150))
    for colour, drop in (("#dbe9f8", 0), ("#eef5fd", 16), (PALE, 52)):
        for x, y, r in puffs:
            dot(x, y + drop, r, colour)
        raw(f'<rect y="{250 + drop}" width="1600" height="200" fill="{colour}"/>')


def emblem():
    """The town in small: a cottage by the lake."""
    glow(50, 50, 50, WHITE)
    circle(50, 50, 41, GOLD)
    with inside(circle(50, 50, 35.5, SKY, shade=0)):
        dot(70, 31, 7, YELLOW)
        ellipse(72, 66, 34, 17, FOREST, shade=0)
        rect(10, 68, 80, 24, WATER, flat=True)
        ellipse(32, 74, 36, 15, GREEN, shade=0)
        line("M71 75H79M64 81H70", WHITE, 1.4)
        rect(47, 30, 6, 12, BRICK, r=1)
        rect(28, 46, 28, 22, CREAM, r=1)
        poly("23 49 42 29 61 49", RED, r=2.5)
        rect(33, 54, 8, 14, TEAL, r=3)
        rect(45, 53, 7, 7, YELLOW, r=1)
    sparkles("14 20 88 74")


BOX = (100, 100)
sprite("city_puff", 120, 120, puff, box=BOX)
sprite("city_mote", 24, 24, lambda: dot(50, 50, 42, PALE), box=BOX)
sprite("city_leaf", 44, 44, falling_leaf, box=BOX)
sprite("city_pebble", 40, 40, pebble, box=BOX)
sprite("city_chip", 52, 52, chip, box=BOX)
sprite("city_ground_glow", 170, 90, ground_glow)
sprite("city_download_sign", 220, 220, download_sign, box=BOX, density=1.3)
sprite("city_hold_dial", 120, 120, hold_dial, box=BOX, density=1.5)
sprite("city_hold_ring", 120, 120, hold_ring, box=BOX, density=1.5)
sprite("city_cover_billows", 1600, 400, billows, density=0.6)
sprite("city_cover_emblem", 440, 440, emblem, box=BOX)
