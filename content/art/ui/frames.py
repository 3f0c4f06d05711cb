"""The panels, buttons and bars that every screen is built from."""
from kit import *

PAPER = Colour("#fff6e0")
TONES = {
    "green": Colour("#62c43e"), "gold": Colour("#ffb92a"), "teal": TEAL, "red": Colour("#f0604f"),
    "blue": Colour("#4a9cf0"), "purple": Colour("#a271e6"), "grey": Colour("#aaa69f"), "wood": WOOD,
}


def slab(x, y, w, h, r, fill, alpha=1):
    raw(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" fill="{fill}" opacity="{alpha}"/>')


def blend(name, top, bottom):
    raw(f'<linearGradient id="{name}" x2="0" y2="1"><stop stop-color="{top}"/>'
        f'<stop offset="1" stop-color="{bottom}"/></linearGradient>')
    return f"url(#{name})"


def raised(w, h, r, colour, lip=10):
    """A glossy face on a darker lip."""
    slab(2, 6, w - 4, h - 6, r, INK, 0.22)
    slab(0, 0, w, h - 4, r, colour.line)
    slab(4, 4, w - 8, h - 12, r - 4, colour.deep.mix(colour.dark))
    slab(4, 4, w - 8, h - 12 - lip, r - 4, colour.light)
    slab(4, 9, w - 8, h - 17 - lip, r - 4, blend("face", colour.mix(colour.light, 0.45), colour.mix(colour.dark, 0.25)))


def button(colour):
    raised(140, 124, 40, colour)
    line("M19 38Q20 22 35 18", WHITE, 6, alpha=0.6)


def round_button(colour):
    raised(104, 112, 52, colour, lip=7)
    line("M19 42Q23 24 40 18", WHITE, 5, alpha=0.55)


def panel():
    slab(4, 14, 232, 226, 62, INK, 0.25)
    slab(0, 0, 240, 230, 62, WOOD.line)
    slab(5, 5, 230, 220, 57, WOOD.dark)
    slab(5, 5, 230, 211, 57, WOOD.light)
    slab(5, 10, 230, 206, 57, WOOD)
    slab(20, 22, 200, 182, 44, WOOD.deep)
    slab(23, 25, 194, 176, 41, SAND)
    slab(23, 32, 194, 169, 41, CREAM)


def card(face, edge):
    slab(0, 4, 120, 116, 32, edge.dark)
    slab(0, 0, 120, 114, 32, edge)
    slab(4, 4, 112, 106, 28, face)


def well(colour):
    slab(0, 0, 100, 100, 28, colour.dark.mix(colour))
    slab(0, 6, 100, 94, 28, colour)


def ribbon(colour):
    for _ in mirrored(200):
        poly("4 40 90 40 90 132 4 132 28 86", colour.dark, r=7, shade=0, line=1.8)
        poly("58 110 90 110 90 132", colour.line, flat=True)
    slab(54, 0, 292, 116, 26, colour.line)
    slab(58, 4, 284, 108, 22, colour.dark)
    slab(58, 4, 284, 98, 22, colour.light)
    slab(58, 9, 284, 93, 22, blend("face", colour.mix(colour.light, 0.3), colour))


def tab(colour):
    slab(0, 0, 120, 150, 32, colour.line)
    slab(4, 4, 112, 150, 28, colour.light)
    slab(4, 9, 112, 150, 28, colour)


def track():
    slab(0, 0, 64, 48, 24, SOIL.dark)
    slab(3, 6, 58, 39, 20, BROWN.dark)


def bar(colour):
    slab(0, 0, 56, 40, 20, colour.dark)
    slab(0, 0, 56, 34, 17, colour)
    slab(10, 5, 36, 8, 4, WHITE, 0.45)


def bubble():
    slab(0, 5, 120, 115, 38, INK, 0.2)
    slab(0, 0, 120, 114, 38, BROWN)
    slab(4, 4, 112, 106, 34, "#fffdf6")


def bubble_tail():
    path("M2 4L24 32L46 4Z", BROWN, flat=True)
    path("M4 0L24 25L44 0Z", "#fffdf6", flat=True)


for tone, colour in TONES.items():
    sprite(f"ui_button_{tone}", 140, 124, (button, colour), border=(46, 46, 46, 60))
    sprite(f"ui_round_{tone}", 104, 112, (round_button, colour), density=1.5)
    sprite(f"ui_ribbon_{tone}", 400, 136, (ribbon, colour), border=(110, 0, 110, 0))
    sprite(f"ui_bar_{tone}", 56, 40, (bar, colour), border=(20, 19, 20, 19))
    sprite(f"ui_card_{tone}", 120, 120, (card, colour.mix(PAPER, 0.78), colour), border=(36, 36, 36, 42))
    sprite(f"ui_tab_{tone}", 120, 100, (tab, colour), border=(36, 38, 36, 8))

def sprig(colour):
    leaf(20, 38, 34, -30, colour.light)
    leaf(22, 38, 26, 45, colour.light)


# The bodies and ornaments that a CommonButton's states name.
for body, figure, tone in [("green", "green", "green"), ("rad", "red", "red"), ("ash", "grey", "grey"),
                           ("blue", "blue", "blue"), ("purple", "purple", "purple"), ("yellow", "yellow", "gold")]:
    sprite(f"Btn_button_{body}", 140, 124, (button, TONES[tone]), border=(46, 46, 46, 60))
    sprite(f"Ui_button_figure_{figure}", 44, 44, (sprig, TONES[tone]))

sprite("ui_panel", 240, 240, panel, border=(76, 80, 76, 90))
sprite("ui_card_cream", 120, 120, (card, Colour("#fffcf2"), SAND), border=(36, 36, 36, 42))
sprite("ui_well", 100, 100, (well, Colour("#f3ddb0")), border=(32, 36, 32, 32))
sprite("ui_track", 64, 48, track, border=(24, 23, 24, 23))
sprite("ui_bubble", 120, 120, bubble, border=(42, 42, 42, 48))
sprite("ui_bubble_tail", 48, 34, bubble_tail)
sprite("ui_pill", 64, 56, (slab, 0, 0, 64, 56, 28, "#fff"), border=(28, 27, 28, 27))
sprite("ui_rounded", 64, 64, (slab, 0, 0, 64, 64, 24, "#fff"), border=(26, 26, 26, 26))
sprite("ui_disc", 128, 128, (slab, 0, 0, 128, 128, 64, "#fff"))
