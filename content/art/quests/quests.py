"""The order counter above the board, and the marks of the quest list."""
from kit import *


def tray(frame, edge, cloth):
    raw(f'<rect x="3" y="10" width="114" height="106" rx="28" fill="#3a1f10" opacity=".28"/>'
        f'<rect x="2" y="2" width="116" height="109" rx="27" fill="{frame}" stroke="{edge}" stroke-width="3.5"/>'
        f'<rect x="8" y="8" width="104" height="97" rx="22" fill="{cloth}"/>')


sprite("order_tray", 120, 118, (tray, "#d39450", "#6b3b1c", "#f3dcae"), border=(36, 36, 36, 40))
sprite("order_tray_ready", 120, 118, (tray, "#6cc644", "#2c6b1c", "#e4f5c4"), border=(36, 36, 36, 40))


def pane(fill, edge):
    raw(f'<rect x="2" y="2" width="92" height="94" rx="22" fill="{fill}" stroke="{edge}" stroke-width="2.5"/>')


sprite("UI_elliptic_pane_light", 96, 98, (pane, "#fffaf0", "#e2c48f"))
sprite("UI_elliptic_pane_green", 96, 98, (pane, "#bdea8f", "#6cb844"))


@sprite("order_counter", 120, 44, border=(10, 0, 10, 0))
def counter():
    raw('<rect y="30" width="120" height="14" fill="#3a1f10" opacity=".22"/>'
        '<rect width="120" height="37" fill="#6b3b1c"/>'
        '<rect y="3" width="120" height="18" fill="#e6b06e"/>'
        '<rect y="3" width="120" height="4" fill="#f4cf98"/>'
        '<rect y="21" width="120" height="13" fill="#b87538"/>')


@sprite("order_bell", 100, 86, box=(100, 86), density=1.5)
def bell():
    shadow(50, 78, 42, 6)
    rect(46, 20, 8, 14, BRASS)
    ellipse(50, 19, 11, 5.5, BRASS)
    path("M18 66A32 35 0 0 1 82 66Z", GOLD)
    rect(11, 64, 78, 14, BROWN, r=6)
    shine("M29 55A22 24 0 0 1 42 39")


def clipboard():
    with turn(-6):
        rect(16, 10, 68, 84, WOOD, r=8)
        rect(23, 20, 54, 67, CREAM, r=3)
        rect(36, 4, 28, 16, TEAL, r=5)
        for y, done in ((36, True), (54, True), (72, False)):
            line(f"M48 {y}H70", SAND.deep, 4.5)
            if done:
                line(f"M29 {y}l4.5 5 8-11", GREEN.dark, 4.5)
            else:
                rect(29, y - 6, 12, 12, WHITE, r=3, shade=0)


def ribbon(colour, mark):
    path("M8 2H72V108L40 86L8 108Z", colour)
    star(40, 44, 22, mark)


def in_storage():
    circle(50, 50, 46, CREAM)
    put(crate, 50, 48, scale=0.72, colour=WOOD)


item("quest_list", clipboard, fit=92, ground=False)
item("quest_in_storage", in_storage, fit=94, ground=False, size=72, density=2)
sprite("quest_bookmark_on", 80, 112, (ribbon, RED, GOLD), line=3)
sprite("quest_bookmark_off", 80, 112, (ribbon, SAND, CREAM), line=3)
