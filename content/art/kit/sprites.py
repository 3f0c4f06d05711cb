"""Registers drawings as named sprites. A drawing is a function that calls the kit's shapes."""
from . import geometry
from .canvas import Canvas
from .shapes import at, put, shadow

REGISTERED = []

ITEM_SIZE = 140
ITEM_DENSITY = 1.25
ITEM_BOX = 100
LINE, RIM = 1.15, 0.85  # In units of the item box.
SMALLEST_FIT, LARGEST_FIT = 68, 88  # How much of the box a chain's first and last levels span.


def _paint(drawing, line, rim):
    canvas = Canvas.active = Canvas(line, rim)
    # A drawing may also be (function, argument, ...).
    function, *arguments = drawing if isinstance(drawing, tuple) else (drawing,)
    function(*arguments)
    return canvas


def _register(name, canvas, size, box, density, pivot=None, border=None):
    attributes = f'data-density="{density}"'
    for key, values in (("pivot", pivot), ("border", border)):
        if values:
            attributes += f' data-{key}="{" ".join(map(str, values))}"'
    REGISTERED.append((name, (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{size[0]}" height="{size[1]}" '
        f'viewBox="0 0 {box[0]} {box[1]}" {attributes}>{canvas.markup()}</svg>')))


def sprite(name, w, h, drawing=None, pivot=None, border=None, density=1, box=None, line=None, rim=0):
    """A sprite of any size, drawn exactly where the drawing says. Also works as a decorator.

    The drawing uses canvas units, or those of `box` = (width, height) if that is given.
    """
    def register(drawing):
        canvas = _paint(drawing, line or (LINE * 1.4 if box else 2.2), rim)
        _register(name, canvas, (w, h), box or (w, h), density, pivot, border)
        return drawing

    return register(drawing) if drawing else register


def item(name, drawing, fit=84, ground=True, size=ITEM_SIZE, density=ITEM_DENSITY):
    """A square icon, centred and scaled to span `fit` of its box (None: left as drawn)."""
    function, *arguments = drawing if isinstance(drawing, tuple) else (drawing,)
    left, top, right, bottom = geometry.bounds(_paint(drawing, LINE, RIM).points)
    width, height = right - left, bottom - top
    middle = (left + right) / 2, (top + bottom) / 2
    scale = fit / max(width, height) if fit else 1
    x, y = (ITEM_BOX / 2, ITEM_BOX / 2 - bool(ground)) if fit else middle

    def fitted():
        if ground:
            floor = min(y + height * scale / 2, ITEM_BOX - 7)
            shadow(x + 1, floor, min(46, max(20, width * scale * 0.54)), 7)
        with at(x, y, scale=scale, origin=middle):
            function(*arguments)

    _register(name, _paint(fitted, LINE, RIM), (size, size), (ITEM_BOX, ITEM_BOX), density)


def turned(drawing, rot=42):
    """The drawing laid on the diagonal, where a long tool can be larger."""
    return put, drawing, 50, 50, 1, rot


def chain(name, drawings, first=SMALLEST_FIT, last=LARGEST_FIT, ground=True):
    """A merge chain: name_01, name_02..., each level filling a little more of its cell."""
    for index, drawing in enumerate(drawings):
        progress = index / (len(drawings) - 1) if len(drawings) > 1 else 0.8
        fit = first + (last - first) * progress ** 0.6
        item(f"{name}_{index + 1:02}", drawing, fit, ground)
