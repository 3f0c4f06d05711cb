"""The board's frame, cells and backdrop, and the marks on its items."""
from kit import *


def slab(x, y, w, h, r, fill, alpha=1):
    raw(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" fill="{fill}" opacity="{alpha}"/>')


def frame():
    slab(2, 12, 156, 148, 46, INK, 0.28)
    slab(0, 0, 160, 152, 46, WOOD.line)
    slab(4, 4, 152, 144, 42, WOOD.dark)
    slab(4, 4, 152, 137, 42, WOOD.light)
    slab(4, 8, 152, 133, 42, WOOD)
    slab(16, 16, 128, 116, 28, WOOD.deep)
    slab(18, 20, 124, 110, 26, "#d9b97f")


def cell(colour):
    slab(2, 2, 136, 136, 18, colour)


def selection_corner(flip):
    with at(0, 52 if flip else 0, scale=(1, -1 if flip else 1)):
        line("M9 43V24Q9 9 24 9H43", TEAL.line, 16)
        line("M9 43V24Q9 9 24 9H43", "#5ff0e0", 9)


def pointer():
    poly("50 92 12 48 34 48 34 10 66 10 66 48 88 48", GOLD, r=5)


def backdrop():
    """A lawn under a hedge, kept quiet so that the items stand out."""
    raw('<linearGradient id="lawn" x2="0" y2="1"><stop stop-color="#a9e0ef"/><stop offset=".14" stop-color="#dff4e4"/>'
        '<stop offset=".2" stop-color="#93d06f"/><stop offset="1" stop-color="#5fae62"/></linearGradient>'
        '<rect width="1080" height="1920" fill="url(#lawn)"/>')
    for x, y, r in ((120, 130, 110), (640, 70, 140), (990, 170, 90)):
        cloud(x, y, r, r * 0.36, "#ffffff", flat=True, alpha=0.7)
    for colour, y, shift in (("#9fd3a8", 320, 60), ("#7cc27c", 370, 0)):
        for index in range(8):
            cloud(shift + index * 150, y + index * 37 % 40, 110, 76, colour, flat=True)
    for index, (x, y) in enumerate(scatter(540, 1250, 760, 900, 150, seed=4)):
        if y < 470:
            continue
        if index % 4:
            line(f"M{x - 9} {y - 12}L{x - 4} {y}M{x} {y - 18}V{y}M{x + 9} {y - 12}L{x + 4} {y}", "#4f9c55", 4, alpha=0.4)
        else:
            dots([polar(x, y, 7, turn * 72) for turn in range(5)], 5, "#f4fbe8")
            dot(x, y, 4, GOLD)


sprite("board_frame", 160, 160, frame, border=(56, 56, 56, 64))
sprite("board_backdrop", 1080, 1920, backdrop, density=0.6)
for name, colour in {"UI_floor_light": "#f8e9c4", "UI_floor_deep": "#ecd5a2", "Ui_Lemonl_Item_Bg_02": "#f6e7a8",
                     "Ui_Florist_Item_Bg_02": "#dcebb4"}.items():
    sprite(name, 140, 140, (cell, colour))
sprite("UI_Selected_frame_01", 52, 52, (selection_corner, False), density=1.5)
sprite("UI_Selected_frame_02", 52, 52, (selection_corner, True), density=1.5)
item("board_pointer", pointer, fit=90, ground=False, size=56, density=1.5)
