"""Shapes, groups and effects. Each call paints on the sprite being drawn, back to front.

x runs right, y down, and angles are degrees clockwise from straight up.
"""
import math
import random
from contextlib import contextmanager
from html import escape

from . import geometry
from .canvas import Canvas
from .palette import GOLD, INK, Colour


def _pairs(points):
    """Points from [(x, y), ...] or from "x y x y ..."."""
    if not isinstance(points, str):
        return list(points)
    values = [float(word) for word in points.replace(",", " ").split()]
    return list(zip(values[::2], values[1::2], strict=True))


def polar(x, y, radius, angle):
    """The point at a distance and angle from (x, y)."""
    turn = math.radians(angle)
    return x + radius * math.sin(turn), y - radius * math.cos(turn)


def path(data, colour=None, **style):
    """A filled shape from SVG path data. Returns its outline, for inside()."""
    outlines = [Canvas.active.place(data)]
    if colour or Canvas.active.gathered is not None:
        Canvas.active.fill(outlines, colour, **style)
    return outlines


def sym(data, colour=None, axis=50, **style):
    """A symmetric shape, from the half that starts and ends on the vertical axis."""
    half = [segment for segment in geometry.parse(data) if segment[0] != "Z"]
    other = geometry.transformed(half, (-1, 0, 0, 1, 2 * axis, 0))
    back = [("L", other[-1][1][-1:])]
    for (kind, points), (_, before) in zip(other[:0:-1], other[-2::-1]):
        back.append((kind, [*points[-2::-1], before[-1]]))
    return path(geometry.to_data(half + back) + "Z", colour, **style)


def rect(x, y, w, h, colour=None, r=2.5, **style):
    r = min(r, w / 2, h / 2)
    turn = f"A{r} {r} 0 0 1"
    return path(f"M{x + r} {y}H{x + w - r}{turn} {x + w} {y + r}V{y + h - r}"
                f"{turn} {x + w - r} {y + h}H{x + r}{turn} {x} {y + h - r}V{y + r}"
                f"{turn} {x + r} {y}Z", colour, **style)


def _oval(x, y, rx, ry):
    return f"M{x - rx} {y}A{rx} {ry} 0 0 1 {x + rx} {y}A{rx} {ry} 0 0 1 {x - rx} {y}Z"


def ellipse(x, y, rx, ry, colour=None, rot=0, **style):
    with at(x, y, rot):
        return path(_oval(0, 0, rx, ry), colour, **style)


def circle(x, y, r, colour=None, **style):
    return path(_oval(x, y, r, r), colour, **style)


def poly(points, colour=None, r=1.5, **style):
    return path(geometry.rounded_polygon(_pairs(points), r), colour, **style)


def blob(points, colour=None, **style):
    """A smooth closed shape pulled towards the points."""
    return poly(points, colour, r=math.inf, **style)


def star(x, y, r, colour=None, points=5, inner=0.52, rot=0, **style):
    corners = [polar(x, y, r * (inner if step % 2 else 1), rot + 180 * step / points)
               for step in range(2 * points)]
    return poly(corners, colour, r=r * 0.16, **style)


def heart(x, y, r, colour=None, **style):
    with at(x, y, scale=r / 10):
        return sym("M0 -5C3 -12 11 -9 10.5 -2C10 3 4 7 0 10", colour, axis=0, **style)


def drop(x, y, r, colour=None, **style):
    """A water drop whose round part is centred on (x, y)."""
    with at(x, y, scale=r / 10):
        return sym("M0 -19C3 -12 10 -7 10 0A10 10 0 0 1 0 10", colour, axis=0, **style)


def cloud(x, y, rx, ry, colour=None, puffs=8, **style):
    """A scalloped oval: foliage, foam, smoke."""
    corners = [polar(0, 0, 0.86, 360 * (step + 0.5) / puffs) for step in range(puffs + 1)]
    bulge = math.dist(*corners[:2]) * 0.58
    data = "M%f %f" % corners[0]
    data += "".join(f"A{bulge} {bulge} 0 0 1 {cx:f} {cy:f}" for cx, cy in corners[1:])
    with at(x, y, scale=(rx, ry)):
        return path(data + "Z", colour, **style)


def tube(data, width, colour, **style):
    """A thick outlined, shaded stroke along path data: a handle, a stem, a hose."""
    canvas = Canvas.active
    canvas.tube(canvas.place(data), width * canvas.scale, colour, **style)


def ring(x, y, r, width, colour, ry=None, **style):
    tube(_oval(x, y, r, ry or r), width, colour, **style)


def line(data, colour=INK, width=1.5, alpha=1):
    """A plain stroke for detail: grain, stitches, veins."""
    tube(data, width, colour, flat=True, alpha=alpha)


def dot(x, y, r, colour=INK, alpha=1):
    circle(x, y, r, colour, flat=True, alpha=alpha)


def dots(points, r, colour=INK, alpha=1):
    for x, y in _pairs(points):
        dot(x, y, r, colour, alpha)


def shine(data, width=2.6, alpha=0.75):
    """A white glint along path data, for glass, metal and glaze."""
    line(data, "#ffffff", width, alpha)


def text(x, y, words, size, colour=INK):
    """Lettering centred on (x, y), for signs and dials. Never for anything to translate."""
    matrix = " ".join(f"{part:.4f}" for part in Canvas.active.matrix)
    raw(f'<text transform="matrix({matrix})" x="{x}" y="{y + size * 0.35}" font-size="{size}" '
        f'font-family="Quicksand" font-weight="bold" text-anchor="middle" fill="{colour}">'
        f"{escape(words)}</text>")


def raw(markup):
    """SVG as it stands, in the sprite's own units: at() does not move it."""
    Canvas.active.body.append(markup)


@contextmanager
def _transform(matrix):
    canvas = Canvas.active
    saved = canvas.matrix
    canvas.matrix = geometry.multiply(saved, matrix)
    yield
    canvas.matrix = saved


def at(x=0, y=0, rot=0, scale=1, flip=False, origin=(0, 0), skew=0):
    """A group: its `origin` is put at (x, y), and it is turned and scaled about that point."""
    sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
    sx = -sx if flip else sx
    cos, sin = math.cos(math.radians(rot)), math.sin(math.radians(rot))
    local = (sx, sx * skew, 0, sy, 0, 0)
    placed = geometry.multiply((cos, sin, -sin, cos, x, y), local)
    return _transform(geometry.multiply(placed, (1, 0, 0, 1, -origin[0], -origin[1])))


def turn(rot):
    """A group turned about the middle of the item box."""
    return at(50, 50, rot, origin=(50, 50))


def put(drawing, x, y, scale=1, rot=0, flip=False, **arguments):
    """Draws another item-box drawing with its middle at (x, y)."""
    with at(x, y, rot, scale, flip, origin=(50, 50)):
        drawing(**arguments)


def mirrored(axis=50):
    """`for _ in mirrored():` draws the loop's body, then its mirror image."""
    for flip in (False, True):
        with at(axis, 0, flip=flip, origin=(axis, 0)):
            yield flip


def around(x, y, count, start=0, sweep=360):
    """`for i in around(x, y, 6):` draws the body about (0, 0), turned a step further each time."""
    step = sweep / (count if sweep == 360 else max(1, count - 1))
    for index in range(count):
        with at(x, y, start + step * index):
            yield index


def scatter(x, y, rx, ry, count, seed=1):
    """Evenly spread points in an oval, the same every time."""
    phase = random.Random(seed).uniform(0, 360)
    spread = (polar(0, 0, math.sqrt((n + 0.5) / count), phase + 137.5 * n) for n in range(count))
    return sorted(((x + dx * rx, y + dy * ry) for dx, dy in spread), key=lambda point: point[1])


@contextmanager
def _masked(attributes, clips):
    canvas = Canvas.active
    canvas.body.append(f"<g {attributes}>")
    canvas.masked += 1
    canvas.clipped += clips
    yield
    canvas.masked -= 1
    canvas.clipped -= clips
    canvas.body.append("</g>")


def inside(outlines):
    """Clips the group to a shape: `with inside(circle(50, 50, 30, RED)):`."""
    canvas = Canvas.active
    return _masked(canvas.clip_path(canvas.define_paths(outlines)), clips=1)


def faded(alpha):
    return _masked(f'opacity="{alpha}"', clips=0)


@contextmanager
def union(colour, **style):
    """Paints the group's filled shapes as one, with a single outline and shade."""
    canvas = Canvas.active
    outlines = canvas.gathered = []
    yield outlines
    canvas.gathered = None
    canvas.fill(outlines, colour, **style)


def _soft_oval(x, y, rx, ry, colour, alpha, core):
    canvas = Canvas.active
    stops = [(core, colour, alpha), (1, colour, 0)]
    paint = canvas.gradient("radialGradient", "", stops)
    return f'<path d="{geometry.to_data(canvas.place(_oval(x, y, rx, ry)))}" fill="{paint}"/>'


def shadow(x, y, rx, ry=None, alpha=0.3):
    """A soft ground shadow, beneath everything. Items get theirs unasked."""
    Canvas.active.behind.append(_soft_oval(x, y, rx, ry or rx * 0.2, "#4a2c1a", alpha, 0.55))


def glow(x, y, r, colour=GOLD.light, alpha=0.85):
    raw(_soft_oval(x, y, r, r, colour, alpha, 0.3))


def sparkle(x, y, r=6, colour="#ffffff"):
    with at(x, y, scale=r), faded(1):
        path("M0 -1Q.16 -.16 1 0Q.16 .16 0 1Q-.16 .16 -1 0Q-.16 -.16 0 -1Z", colour, flat=True,
             line=Colour(GOLD if colour == "#ffffff" else colour).mix(GOLD.dark, 0.3))


def sparkles(points="14 22 86 16 90 58", r=6, colour="#ffffff"):
    """The mark of a chain's finest levels."""
    for index, (x, y) in enumerate(_pairs(points)):
        sparkle(x, y, r * (1, 0.7, 0.85)[index % 3], colour)
