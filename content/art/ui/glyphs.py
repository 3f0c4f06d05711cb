"""Small signs for buttons, and the sprites that effects are made of."""
from kit import *

EDGE = "#5a3a26"


def strokes(d, width=15, solid=""):
    """A white sign with a soft dark edge, which reads on a button of any tone."""
    for colour, grow, alpha in ((EDGE, 9, 0.55), ("#fff", 0, 1)):
        raw(f'<g opacity="{alpha}" stroke="{colour}" stroke-linecap="round" stroke-linejoin="round">'
            f'<path d="{d}" fill="none" stroke-width="{width + grow}"/>'
            f'<path d="{solid}" fill="{colour}" stroke-width="{7 + grow}"/></g>')


SIGNS = {
    "close": ("M27 27L73 73M73 27L27 73", 18),
    "tick": ("M21 53L42 73L80 29", 17),
    "plus": ("M50 21V79M21 50H79", 19),
    "minus": ("M21 50H79", 19),
    "left": ("M62 20L32 50L62 80", 17),
    "right": ("M38 20L68 50L38 80", 17),
    "up": ("M20 62L50 32L80 62", 17),
    "down": ("M20 38L50 68L80 38", 17),
    "info": ("M50 21v.1M50 48V80", 18),
    "alert": ("M50 20V52M50 80v.1", 18),
    "question": ("M32 34C32 12 70 12 69 35C68 48 50 46 50 60M50 83v.1", 15),
    "play": ("", 0, "M33 22L78 50L33 78Z"),
    "skip": ("", 0, "M18 28L46 50L18 72ZM55 28L83 50L55 72Z"),
    "undo": ("M34 38H58C86 38 86 79 58 79H38", 14, "M38 20L15 38L38 56Z"),
    "refresh": ("M74 66A28 28 0 1 1 68 30", 13, "M82 18V46H54Z"),
    "download": ("M50 16V44M22 84H78", 14, "M28 42L50 65L72 42Z"),
    "copy": ("M40 18H80V62", 9, "M22 36H62V84H22Z"),
    "trash": ("M20 27H80M42 16H58", 10, "M29 44H71L66 84H34Z"),
}
for name, arguments in SIGNS.items():
    sprite(f"sign_{name}", 72, 72, (strokes, *arguments), box=(100, 100), density=1.5)


def lock():
    tube("M33 48V34C33 12 67 12 67 34V48", 10, STEEL)
    rect(20, 44, 60, 46, GOLD, r=11)
    dot(50, 62, 6.5, GOLD.line)
    line("M50 64V76", GOLD.line, 6)


def clock():
    circle(50, 50, 42, TEAL)
    circle(50, 50, 31, WHITE, shade=0)
    line("M50 30V51L63 60", INK, 6)


def gear():
    with union(STEEL):
        circle(50, 50, 32)
        for _ in around(50, 50, 8):
            rect(-9, -43, 18, 22, r=5)
    circle(50, 50, 13, IRON)


def film():
    rect(10, 20, 80, 62, PURPLE, r=13)
    poly("40 35 67 51 40 67", WHITE, r=4, shade=0)


def check():
    circle(50, 50, 42, GREEN)
    line("M30 51L45 66L71 35", WHITE, 11)


def red_dot():
    circle(50, 50, 47, WHITE, flat=True)
    circle(50, 50, 37, RED)


for name, drawing in {"lock": lock, "clock": clock, "gear": gear, "ad": film, "check": check, "dot": red_dot,
                      "star": (star, 50, 53, 45, GOLD)}.items():
    item(f"ui_{name}", drawing, fit=92, ground=False, size=96, density=1.5)


def fading(shapes):
    raw('<radialGradient id="fade" gradientUnits="userSpaceOnUse" cx="50" cy="50" r="50"><stop stop-color="#fff"/>'
        f'<stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient><g fill="url(#fade)">{shapes}</g>')


def rays():
    fading("".join(f'<path d="M50 50L43 0H57Z" transform="rotate({turn * 30} 50 50)"/>' for turn in range(12)))


def spinner():
    for index in around(50, 50, 8):
        with faded(0.25 + index * 0.75 / 7):
            dot(0, -36, 6 + index * 0.6, "#fff")


def white(d):
    path(d, "#ffffff", flat=True)


EFFECTS = {
    "spark": (48, (white, "M50 0Q56 44 100 50Q56 56 50 100Q44 56 0 50Q44 44 50 0Z")),
    "dot": (24, (dot, 50, 50, 48, "#fff")),
    "confetti": (28, (white, "M4 28H96V72H4Z")),
    "leaf": (40, (white, "M8 92C0 30 40 6 94 6C96 60 66 100 8 92Z")),
    "puff": (96, lambda: cloud(50, 50, 40, 36, "#ffffff", flat=True)),
    "star": (48, lambda: star(50, 53, 48, "#ffffff", flat=True)),
    "ring": (200, (raw, '<circle cx="50" cy="50" r="45" fill="none" stroke="#fff" stroke-width="7"/>')),
    "glow": (256, (fading, '<circle cx="50" cy="50" r="50"/>')),
    "rays": (512, rays),
}
for name, (size, drawing) in EFFECTS.items():
    sprite(f"fx_{name}", size, size, drawing, box=(100, 100))
sprite("ui_spinner", 128, 128, spinner, box=(100, 100))


def edge_fade(x2, y2):
    """White that fades in towards the sprite's far end: tinted, the shade at a scrolled view's cut edge."""
    raw(f'<linearGradient id="edge" x1="0" y1="0" x2="{x2}" y2="{y2}"><stop stop-color="#fff" stop-opacity="0"/>'
        '<stop offset="1" stop-color="#fff"/></linearGradient><rect width="100" height="100" fill="url(#edge)"/>')


def rounded_edge_fade(horizontal):
    """The same shade, its far end rounded as the end of a well of radius 28: it lies along a list inside one."""
    if horizontal:
        ends, shape = 'x2="1" y2="0"', "M0 0H20A28 28 0 0 1 48 28V72A28 28 0 0 1 20 100H0Z"
    else:
        ends, shape = 'x2="0" y2="1"', "M0 0H100V20A28 28 0 0 1 72 48H28A28 28 0 0 1 0 20Z"
    raw(f'<linearGradient id="roundEdge" x1="0" y1="0" {ends}><stop stop-color="#fff" stop-opacity="0"/>'
        f'<stop offset="1" stop-color="#fff"/></linearGradient><path d="{shape}" fill="url(#roundEdge)"/>')


sprite("fx_fade", 32, 32, (edge_fade, 0, 1), box=(100, 100))
sprite("fx_fade_side", 32, 32, (edge_fade, 1, 0), box=(100, 100))
sprite("fx_fade_round", 100, 48, (rounded_edge_fade, False), border=(30, 0, 30, 0))
sprite("fx_fade_side_round", 48, 100, (rounded_edge_fade, True), border=(0, 30, 0, 30))
