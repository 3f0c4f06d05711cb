"""What a town script imports: the isometric kit, its parts, and the ways to register a drawing.

A drawing is a function of a Scene. Its sprite is town_<function name>, with _ruined for the neglected
look and _turned for a copy that lies along v and is still lit from the left.
"""
from kit.sprites import REGISTERED

from _parts import *

RUINED_DENSITY = 0.7  # Ruins are soft and dim, so they can spare the pixels.
LARGE_AREA, LARGE_DENSITY = 350 * 350, 0.85  # So can buildings, which would otherwise fill most of the memory.


def register_svg(name, body, size, pivot=(0.5, 0.5), density=1.0):
    REGISTERED.append((name, (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{size[0]}" height="{size[1]}" '
        f'data-pivot="{pivot[0]} {pivot[1]}" data-density="{density}">{body}</svg>')))


def register(name, draw, density=1.0, turned=False, **arguments):
    scene = Scene(name, turned=turned)
    draw(scene, **arguments)
    body, size, pivot = scene.picture()
    register_svg(name, body, size, pivot, min(density, LARGE_DENSITY) if math.prod(size) > LARGE_AREA else density)


def scenery(draw, name=None, density=1.0, **arguments):
    """Registers a drawing that has one look."""
    register(f"town_{name or draw.__name__}", draw, density, **arguments)
    return draw


def restorable(name=None, lean=0, footprint=None, turns=False, **arguments):
    """Registers both looks. The ruin leans by `lean` degrees, with litter round its (long, deep) footprint."""
    def decorate(draw):
        for turned in (False, True) if turns else (False,):
            sprite = f"town_{name or draw.__name__}{'_turned' if turned else ''}"
            register(sprite, draw, turned=turned, **arguments)
            ruin = Scene(sprite, ruined=True, turned=turned)
            with ruin.leaning(lean):
                draw(ruin, **arguments)
            if footprint:
                litter(ruin, *footprint)
            register_svg(f"{sprite}_ruined", *ruin.picture(), RUINED_DENSITY)
        return draw

    return decorate
