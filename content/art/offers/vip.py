"""The VIP page: level shields, the three passes and the signs of the privileges."""
from kit import *


def crown(colour=GOLD, jewel=RED):
    poly("20 72 10 28 33 46 50 18 67 46 90 28 80 72", colour, r=3)
    rect(18, 68, 64, 14, colour.mix(ORANGE, 0.4) if colour == GOLD else colour, r=5)
    for x, y in ((10, 26), (50, 16), (90, 26)):
        circle(x, y, 6, colour.light)
    gem(50, 54, 9, jewel)


def grade(trim, field):
    """A shield with room for a number."""
    sym("M50 22Q70 30 92 27C95 68 82 92 50 106", trim)
    sym("M50 32Q66 38 83 37C84 66 74 84 50 96", field, line=0.7)
    put(crown, 50, 19, 0.44, colour=trim, jewel=field)


def ticket(colour, stars):
    with turn(-8):
        rect(4, 20, 92, 60, colour, r=9)
        rect(10, 26, 80, 48, colour.light, r=6, shade=0, line=WHITE)
        put(crown, 50, 43, 0.4)
        for i in range(stars):
            star(50 + (i - (stars - 1) / 2) * 15, 66, 6.5, WHITE)
    if stars > 1:
        sparkles("8 16 94 78" if stars > 2 else "8 16")


def button():
    grade(GOLD, WINE.mix(RED))
    star(50, 62, 20, YELLOW)


def skip():
    for x in (8, 46):
        poly([(x, 16), (x + 46, 50), (x, 84)], GREEN, r=5)


def price_tag():
    with turn(40):
        poly("50 2 78 28 78 94 22 94 22 28", RED, r=6)
        dot(50, 24, 6, CREAM)
    line("M50 42L32 76", WHITE, 6)
    dots("32 52 51 68", 6, WHITE)


sprite("uil_vip_grade", 112, 123, (grade, GOLD, WINE.mix(RED)), box=(100, 110), density=2.25)
sprite("uil_vip_grade_grey", 112, 123, (grade, SILVER, STEEL), box=(100, 110), density=1.5)
for stars, (term, colour) in enumerate((("week", BLUE), ("month", ORANGE), ("year", PURPLE)), 1):
    sprite(f"vip_pass_{term}", 220, 180, lambda c=colour, n=stars: put(ticket, 55, 45, colour=c, stars=n), box=(110, 90))
item("hud_vip", button, fit=86, ground=False)
item("vip_privilege_skip", skip, fit=80, ground=False, size=64)
item("vip_privilege_slots", (crate, WOOD), fit=88, ground=False, size=64)
item("vip_privilege_prices", price_tag, fit=92, ground=False, size=64)
sprite("offer_burst", 108, 108, lambda: star(50, 50, 47, RED, points=12, inner=0.84), box=(100, 100), density=1.25)
