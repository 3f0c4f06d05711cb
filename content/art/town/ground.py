"""The land and the lake. Grass and open water are tiles that repeat; only the shore is drawn in chunks."""
import random

from _town import *

CHUNK = 8  # World units. Chunk (column, row) is centred on (8 * column, 8 * row).
BLEED = 6  # Chunks overlap by this many canvas units, so that no seam shows at any zoom.
SIDE = CHUNK * PIXELS
DEEP_WATER = "#43b4dd"

# The waterline in ground coordinates, from the south to the north; the lake lies to its right.
SHORE = [(-6, -42), (1, -30), (7, -20), (10.5, -13), (14.8, -8), (16.3, -3.2), (17.6, -1.5), (20.5, -1.4),
         (23.4, -1.3), (24.8, 0.6), (26, 3.6), (29, 4.8), (33.4, 5), (35.4, 7.5), (36, 13), (38, 15.5), (43, 15.8),
         (45, 18), (46, 22.6), (48.5, 24.6), (53.5, 25), (56.5, 28), (62, 31), (70, 36), (80, 44), (92, 54)]
# The columns that the shore and its shallows cross, for each row of chunks.
SHORE_CHUNKS = {-2: (3, 4), -1: (3, 4), 0: (2, 3), 1: (2, 3), 2: (2, 3, 4), 3: (2, 3, 4), 4: (3, 4), 5: (3, 4), 6: (4,
                                                                                                                    5),
                7: (4, 5), 8: (4, 5)}
BANDS = ((150, "#86c05a"), (124, "#f3e0a8"), (34, "#dcc58c"))
SHALLOWS = ((420, "#4abde2"), (250, "#58cae6"), (120, "#7fdce8"), (22, "#f2fdfb"))


def register_chunk(name, body, density):
    size = SIDE + 2 * BLEED
    register_svg(name, f'<g transform="translate({BLEED} {BLEED})" stroke-linejoin="round" '
                       f'stroke-linecap="round">{body}</g>', (size, size), density=density)


def repeating(markup):
    """The markup with its eight neighbours, so that whatever crosses an edge comes back on the other side."""
    copies = "".join(f'<use href="#tile" x="{x * SIDE}" y="{y * SIDE}"/>' for x in (-1, 0, 1) for y in (-1, 0, 1))
    return f'<defs><g id="tile">{markup}</g></defs>{copies}'


def fill(colour):
    return f'<rect x="-20" y="-20" width="{SIDE + 40}" height="{SIDE + 40}" fill="{colour}"/>'


def grass():
    pick = random.Random("grass")
    marks = []
    for index in range(46):
        x, y, radius = pick.uniform(0, SIDE), pick.uniform(0, SIDE), pick.uniform(50, 130)
        marks.append(f'<ellipse cx="{x:.0f}" cy="{y:.0f}" rx="{radius:.0f}" ry="{radius / 2:.0f}" '
                     f'fill="{("#b4de70", "#84c45c")[index % 2]}" opacity="0.2"/>')
    for index in range(130):
        x, y = pick.uniform(0, SIDE), pick.uniform(0, SIDE)
        if index % 9 == 0:
            marks.append(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="3" fill="{pick.choice((WHITE, LEMON))}"/>')
        else:
            marks.append(f'<path d="M{x:.0f} {y:.0f}l-4 -8m9 8v-11m5 11l4 -8" fill="none" stroke-width="2.4" '
                         f'stroke="{pick.choice(("#7fbe54", "#7fbe54", "#b9e37c"))}"/>')
    return fill(GRASS) + repeating("".join(marks))


def strokes(data, bands):
    return "".join(f'<path d="{data}" fill="none" stroke="{colour}" stroke-width="{width}"/>' for width,
                   colour in bands)


def shore(column, row):
    left, top = (column - 0.5) * SIDE, -(row + 0.5) * SIDE
    line = path_data([((u - v) * PIXELS - left, -(u + v) * PIXELS / 2 - top) for u, v in SHORE], False, True)
    lake = f"{line}h9000v20000z"
    return (f'{strokes(line, BANDS)}<clipPath id="lake"><path d="{lake}"/></clipPath>'
            f'<g clip-path="url(#lake)">{fill(DEEP_WATER)}{strokes(line, SHALLOWS)}</g>')


register_chunk("town_grass", grass(), 0.75)
register_chunk("town_water", fill(DEEP_WATER), 0.125)
for row, columns in SHORE_CHUNKS.items():
    for column in columns:
        register_chunk(f"town_shore_{column}_{row}".replace("-", "m"), shore(column, row), 0.375)


def island(s):
    edge = wobbly(s, 0, 0, 3.5, 3.5, 13, 0.06)
    for size, colour in ((1.36, "#4abde2"), (1.24, "#58cae6"), (1.13, "#7fdce8"), (1.03, "#f2fdfb"), (1, "#dcc58c"),
                         (0.97, "#f3e0a8")):
        s.floor().blob([(u * size, v * size) for u, v in edge], colour, line=0)
    for z, colour in ((-0.08, "#7fbe54"), (0, GRASS)):
        s.floor(z).blob([(u * 0.76 + 0.3, v * 0.76 + 0.3) for u, v in edge], colour, line=0)


def lane(s, long=4.0):
    """A stretch of sandy lane along u, with round ends that merge into its neighbours."""
    def outline(half):
        side = spread(7, long)
        return ([(u, half + s.random.uniform(-0.05, 0.05)) for u in side] + arc(long / 2, 0, half, half, 70, -70, 3)
                + [(u, -half + s.random.uniform(-0.05, 0.05)) for u in side[::-1]]
                + arc(-long / 2, 0, half, half, 250, 110, 3))

    s.floor().blob(outline(0.48), "#ecd7a0", line=0)
    for u, v in scatter(s, 16, long / 2, 0.36):
        s.floor().dot(u, v, s.random.uniform(0.02, 0.045), s.random.choice(("#d9bf86", "#f8ebc4")))


def meadow(s, colour):
    """A soft stain that breaks up the repeat of the grass."""
    for size in (3.0, 2.5, 1.9):
        s.floor().blob(wobbly(s, 0, 0, size, size, 11, 0.2), colour, line=0, opacity=0.11)


@scenery
def ripples(s):
    for u, v in scatter(s, 4, 0.9, 0.9):
        s.card(u, v).stroke([(-0.24, 0), (-0.12, 0.035), (0, 0), (0.12, 0.035), (0.24, 0)], "#b8ecf8", 3.5, smooth=True)


@scenery
def lily_pads(s):
    for u, v in scatter(s, 3, 0.4, 0.4):
        lily(s, u, v, colour=WHITE if u > 0 else PINK)


scenery(island, density=0.5)
scenery(lane)
scenery(meadow, "meadow_light", 0.25, colour="#d4e878")
scenery(meadow, "meadow_dark", 0.25, colour="#4fa457")
