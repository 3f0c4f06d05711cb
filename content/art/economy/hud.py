"""The top HUD's bars and badges, and the medals of the charging buffs."""
from kit import *


@sprite("hud_bar", 96, 74, border=(36, 34, 36, 38))
def bar():
    raw('<rect x="1" y="6" width="94" height="67" rx="33" fill="#3a1f10" opacity=".3"/>'
        '<rect x="2" y="2" width="92" height="66" rx="33" fill="#d39450" stroke="#6b3b1c" stroke-width="3.5"/>'
        '<rect x="8" y="8" width="80" height="54" rx="27" fill="#ecd2a0"/>'
        '<rect x="8" y="12" width="80" height="50" rx="25" fill="#fff7e0"/>')


@sprite("hud_plus", 42, 42, box=(100, 100), density=2, line=5)
def plus():
    circle(50, 50, 42, GREEN)
    line("M50 29V71M29 50H71", WHITE, 15)


@sprite("hud_level", 108, 108, box=(100, 100), density=3)
def level_badge():
    star(50, 52, 47, GOLD, points=10, inner=0.82)
    circle(50, 52, 32, PURPLE)
    shine("M28 44A24 24 0 0 1 42 30")


@sprite("hud_unlimited", 88, 48, density=2, line=2.5)
def unlimited():
    tube("M44 24C34 8 11 7 11 24S34 40 44 24S77 7 77 24S54 40 44 24Z", 9, SKY)


@sprite("hud_boost", 68, 68, box=(100, 100), density=1.5, line=4)
def boost():
    poly("50 8 90 52 68 52 68 90 32 90 32 52 10 52", LIME, r=5)


@sprite("hud_shop", 96, 96, box=(100, 100), density=1.5, line=3)
def stall():
    rect(16, 40, 68, 50, CREAM, r=4)
    rect(24, 58, 22, 32, TEAL, r=3)
    rect(54, 58, 22, 18, SKY, r=3)
    for i in range(4):
        top, foot = 16 + 17 * i, 6 + 22 * i
        path(f"M{top} 12h17L{foot + 22} 40a11 11 0 0 1-22 0Z", WHITE if i % 2 else RED)


def medal(rim, face):
    circle(50, 50, 46, rim)
    circle(50, 50, 39, face, shade=0)


sprite("UI_buff_advance_01", 172, 172, (medal, SAND, CREAM), box=(100, 100))
sprite("UI_buff_advance_02", 172, 172, (medal, GOLD, YELLOW.light), box=(100, 100))
