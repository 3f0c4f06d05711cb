"""Isometric drawing for the town.

Space is (u, v, z) in world units: u runs up and to the right, v up and to the left, z straight up.
Things are painted in call order, so draw from the back (large u and v) to the front.
A ruined scene weathers every colour, and its solids crack and gather moss by themselves.
"""
import math
import random
from contextlib import contextmanager

PIXELS = 100
LINE = 2.6

CREAM, WHITE, SAND, STONE, SLATE = "#fdeecb", "#fffaf0", "#f0d59c", "#d3cbbd", "#6f86b8"
WOOD, TIMBER, SOIL, IRON, DARK = "#cf9455", "#8c5a36", "#94633f", "#4f5d73", "#43343a"
RED, BRICK, ORANGE, GOLD, LEMON = "#e8574a", "#d9805c", "#f79a3c", "#f7c23f", "#ffe45c"
TEAL, BLUE, SKY, WATER, GLASS = "#36b0a6", "#5596e0", "#a9d8f5", "#55c8e6", "#b5ecf2"
PINK, BLUSH, PURPLE, LILAC = "#f57fa8", "#ffc6d4", "#9670d6", "#c7aaf0"
GRASS, LEAF, HEDGE, PINE, LIME = "#9bd163", "#62b94a", "#48a54e", "#358f62", "#a9d94e"
WEED, STRAW, SLUDGE = "#76844a", "#b5a468", "#6f7a52"
BLOOMS = (PINK, LEMON, WHITE, RED, LILAC)


def channels(colour):
    return [int(colour[i:i + 2], 16) for i in (1, 3, 5)]


def from_channels(values):
    return "#" + "".join(f"{max(0, min(255, round(value))):02x}" for value in values)


def mix(first, second, share):
    return from_channels(a + (b - a) * share for a, b in zip(channels(first), channels(second)))


def tone(colour, level):
    """Warm light for a level above 0, cool shade below."""
    if level >= 0:
        return mix(colour, "#fffbe0", min(1, 0.2 * level))
    return from_channels(c * k ** -level for c, k in zip(channels(colour), (0.82, 0.81, 0.88)))


def outline_of(colour):
    return mix(tone(colour, -2.4), "#4a2c20", 0.25)


def weathered(colour):
    red, green, blue = channels(colour)
    grey = from_channels([0.3 * red + 0.55 * green + 0.15 * blue] * 3)
    return mix(mix(colour, grey, 0.68), "#7d6b55", 0.36)


def spread(count, length):
    """The centres of `count` equal parts of a length that is centred on 0."""
    return [length * ((i + 0.5) / count - 0.5) for i in range(count)]


def ring(count, radius, start=0.0):
    """Points round a circle on the ground, from the back to the front."""
    angles = [start + math.tau * i / count for i in range(count)]
    return sorted(((radius * math.cos(a), radius * math.sin(a)) for a in angles), key=lambda p: -sum(p))


def arc(a, b, wide, high, start=0, end=360, steps=24):
    angles = [math.radians(start + (end - start) * i / steps) for i in range(steps + 1)]
    return [(a + wide * math.cos(t), b + high * math.sin(t)) for t in angles]


def path_data(points, closed, smooth):
    text = f"M{points[0][0]:.1f} {points[0][1]:.1f}"
    count = len(points)
    if not smooth:
        return text + "".join(f"L{x:.1f} {y:.1f}" for x, y in points[1:]) + "Z" * closed
    for i in range(count if closed else count - 1):
        near = [k % count if closed else max(0, min(count - 1, k)) for k in range(i - 1, i + 3)]
        (ax, ay), (bx, by), (cx, cy), (dx, dy) = (points[k] for k in near)
        text += f"C{bx + (cx - ax) / 6:.1f} {by + (cy - ay) / 6:.1f} "
        text += f"{cx - (dx - bx) / 6:.1f} {cy - (dy - by) / 6:.1f} {cx:.1f} {cy:.1f}"
    return text + "Z" * closed


class Plane:
    """A flat surface to draw on in its own (a, b): a wall, a roof slope, the ground or an upright card."""

    def __init__(self, scene, origin, across, up, light=0.0, width=0.0, height=0.0):
        self.scene, self.origin, self.across, self.up = scene, origin, across, up
        self.light, self.width, self.height = light, width, height

    def point(self, a, b):
        return tuple(o + a * x + b * y for o, x, y in zip(self.origin, self.across, self.up))

    def points(self, points):
        return [self.point(a, b) for a, b in points]

    def shape(self, points, colour, **style):
        self.scene.shape(self.points(points), tone(colour, self.light), **style)

    def blob(self, points, colour, **style):
        self.shape(points, colour, smooth=True, **style)

    def stroke(self, points, colour, width=3, **style):
        self.scene.stroke(self.points(points), tone(colour, self.light), width, **style)

    def rect(self, a, b, width, height, colour, **style):
        """A rectangle standing on (a, b)."""
        left, right = a - width / 2, a + width / 2
        self.shape([(left, b), (right, b), (right, b + height), (left, b + height)], colour, **style)

    def arch(self, a, b, width, height, colour, **style):
        top = arc(a, b + height - width * 0.55, width / 2, width * 0.55, 0, 180, 12)
        self.shape([(a - width / 2, b), (a + width / 2, b)] + top, colour, **style)

    def oval(self, a, b, wide, high, colour, **style):
        self.blob(arc(a, b, wide, high, steps=10)[:-1], colour, **style)

    def dot(self, a, b, radius, colour, **style):
        self.oval(a, b, radius, radius, colour, line=0, **style)

    def ball(self, a, b, wide, high, colour):
        """An oval shaded as a round body."""
        self.oval(a, b, wide, high, tone(colour, -0.7))
        self.oval(a - wide * 0.09, b + high * 0.1, wide * 0.83, high * 0.82, colour, line=0)
        self.oval(a - wide * 0.35, b + high * 0.42, wide * 0.27, high * 0.2, tone(colour, 2), line=0)

    def bricks(self, colour, course=0.22, length=0.42):
        scene = self.scene
        rows = max(1, round(self.height / course))
        course = self.height / rows
        for row in range(rows):
            a = -self.width / 2 - (length / 2 if row % 2 else 0)
            while a < self.width / 2 - 0.02:
                left, right = max(a, -self.width / 2), min(a + length, self.width / 2)
                shade = tone(colour, scene.random.uniform(-0.45, 0.6))
                self.rect((left + right) / 2, row * course + 0.014, right - left - 0.028, course - 0.028,
                          shade, line=0)
                a += length

    def planks(self, colour, gap=0.2):
        count = max(2, round(self.width / gap))
        for a in spread(count, self.width):
            shade = tone(colour, self.scene.random.uniform(-0.25, 0.45))
            missing = not self.scene.survives(0.86)
            self.rect(a, 0.015, self.width / count - 0.025, self.height - 0.03, DARK if missing else shade,
                      line=0)

    def stripes(self, colour, count=5):
        for a in spread(count, self.width)[1::2]:
            self.rect(a, 0.015, self.width / count, self.height - 0.03, colour, line=0)

    def wear(self):
        """Damp stains, cracks and moss, in proportion to the surface."""
        pick = self.scene.random.uniform
        if self.width < 0.3 or self.height < 0.25:
            return
        with self.scene.clipped(self.points(self.corners())), self.scene.fresh():
            for _ in range(1 + int(self.width * self.height * 0.9)):
                a, b = pick(-0.45, 0.45) * self.width, pick(0.45, 1) * self.height
                self.oval(-a, b - 0.3, pick(0.15, 0.35), pick(0.15, 0.3), "#4d4030", line=0, opacity=0.16)
                crack = [(a + pick(-0.09, 0.09), b - 0.12 * i) for i in range(5)]
                self.stroke(crack, "#54463c", 2.4)
                for _ in range(4):
                    self.dot(a + pick(-0.2, 0.2), pick(0, 0.1), pick(0.06, 0.13), WEED, opacity=0.85)

    def corners(self):
        half = self.width / 2
        return [(-half, 0), (half, 0), (half, self.height), (-half, self.height)]


class Scene:
    """One sprite in the making. Its pivot is the point (0, 0, 0)."""

    def __init__(self, seed, ruined=False, turned=False):
        self.ruined, self.whole, self.turned = ruined, not ruined, turned
        self.random = random.Random(seed)
        self._weathering = ruined
        self._body, self._shadows, self._reach = [], [], [(0, 0)]
        self._offset, self._scale, self._tilt = (0, 0, 0), 1.0, None

    def survives(self, chance=0.6):
        """Whether a loose piece is still there: always, unless the scene is ruined."""
        return self.whole or self.random.random() < chance

    @contextmanager
    def at(self, u=0, v=0, z=0, scale=1.0):
        """Draws with the origin moved, and optionally smaller or larger."""
        before = self._offset, self._scale
        self._offset = tuple(o + d * self._scale for o, d in zip(self._offset, (u, v, z)))
        self._scale *= scale
        yield
        self._offset, self._scale = before

    @contextmanager
    def leaning(self, degrees):
        """Tips what is drawn over to the right, about the origin, when the scene is ruined."""
        before = self._tilt
        if self.ruined and degrees:
            self._tilt = (math.radians(degrees), *self._project((0, 0, 0)))
        yield
        self._tilt = before

    @contextmanager
    def fresh(self):
        """Draws in true colours even in a ruin: weeds, moss and the like."""
        before, self._weathering = self._weathering, False
        yield
        self._weathering = before

    @contextmanager
    def clipped(self, points):
        name = f"c{len(self._body)}"
        data = path_data([self._project(p) for p in points], True, False)
        self._body.append(f'<clipPath id="{name}"><path d="{data}"/></clipPath><g clip-path="url(#{name})">')
        reach, self._reach = self._reach, []
        yield
        self._reach = reach
        self._body.append("</g>")

    def _project(self, point):
        u, v, z = (o + p * self._scale for o, p in zip(self._offset, point))
        x, y = (v - u if self.turned else u - v) * PIXELS, -((u + v) / 2 + z) * PIXELS
        if self._tilt:
            angle, x0, y0 = self._tilt
            cos, sin = math.cos(angle), math.sin(angle)
            x, y = x0 + (x - x0) * cos - (y - y0) * sin, y0 + (x - x0) * sin + (y - y0) * cos
        return x, y

    def _place(self, points, margin):
        placed = [self._project(p) for p in points]
        self._reach += [(x + d, y + d) for x, y in placed for d in (-margin, margin)]
        return placed

    def _colour(self, colour):
        return weathered(colour) if self._weathering else colour

    def light_on(self, nu, nv):
        """The tone of an upright face with this outward direction."""
        leftness = (nu - nv if self.turned else nv - nu) / (math.hypot(nu, nv) or 1)
        return 0.5 * leftness - 0.4

    def shape(self, points, colour, line=LINE, smooth=False, opacity=1.0, edge=None):
        colour = self._colour(colour)
        data = path_data(self._place(points, line + 2), True, smooth)
        style = f' stroke="{self._colour(edge) if edge else outline_of(colour)}" stroke-width="{line}"'
        fade = f' opacity="{opacity}"' if opacity < 1 else ""
        self._body.append(f'<path d="{data}" fill="{colour}"{style if line else ""}{fade}/>')

    def stroke(self, points, colour, width=3, smooth=False, outlined=False, opacity=1.0):
        colour, width = self._colour(colour), width * self._scale
        data = path_data(self._place(points, width / 2 + 3), False, smooth)
        layers = [(outline_of(colour), width + 1.6 * LINE)] * outlined + [(colour, width)]
        for paint, size in layers:
            self._body.append(f'<path d="{data}" fill="none" stroke="{paint}" stroke-width="{size:.1f}" '
                              f'stroke-opacity="{opacity}"/>')

    def rod(self, start, end, colour, width=6):
        self.stroke([start, end], colour, width, outlined=True)

    def post(self, u, v, height, colour, width=6, z=0):
        self.rod((u, v, z), (u, v, z + height), colour, width)

    def shadow(self, u, v, wide, deep=None, height=0.5):
        """A soft ground shadow: round, or square when both sides are given."""
        if self._offset[2] > 0.01:
            return
        cast = min(0.45, 0.05 + height * 0.16)
        du, dv = (-cast, 0) if self.turned else (0, -cast)
        if deep is None:
            points = arc(u + du / 2, v + dv / 2, wide + cast / 3, wide + cast / 3)
        else:
            near_u, near_v = u - wide / 2 - 0.05 + du, v - deep / 2 - 0.05 + dv
            far_u, far_v = u + wide / 2 + 0.03, v + deep / 2 + 0.03
            points = [(near_u, near_v), (far_u, near_v), (far_u, far_v), (near_u, far_v)]
        placed = self._place([(a, b, 0) for a, b in points], 7)
        self._shadows.append(f'<path d="{path_data(placed, True, False)}"/>')

    def floor(self, z=0, u=0, v=0):
        return Plane(self, (u, v, z), (1, 0, 0), (0, 1, 0))

    def card(self, u=0, v=0, z=0, size=1.0, facing=1):
        """An upright plane that faces the viewer, for anything round or alive."""
        side = size * facing * (-0.5 if self.turned else 0.5)
        return Plane(self, (u, v, z), (side, -side, 0), (0, 0, size))

    def left_wall(self, u, v=0, z=0, width=0.0, height=0.0):
        return Plane(self, (u, v, z), (0, -1, 0), (0, 0, 1), self.light_on(-1, 0), width, height)

    def right_wall(self, v, u=0, z=0, width=0.0, height=0.0):
        return Plane(self, (u, v, z), (1, 0, 0), (0, 0, 1), self.light_on(0, -1), width, height)

    def box(self, u, v, z, long, deep, high, colour, finish=None, top=None):
        """A block standing on (u, v, z), `long` along u. Returns its left and right walls."""
        if z == 0:
            self.shadow(u, v, long, deep, high)
        walls = (self.left_wall(u - long / 2, v, z, deep, high), self.right_wall(v - deep / 2, u, z, long, high))
        for wall in walls:
            wall.shape(wall.corners(), tone(colour, -0.7) if finish else colour)
            if finish:
                finish(wall, colour)
            if self.ruined:
                wall.wear()
        self.floor(z + high).rect(u, v - deep / 2, long, deep, top or tone(colour, 1))
        return walls

    def lathe(self, u, v, profile, colour, stripe=None, top=None, courses=False, sides=24, band=2):
        """A round solid from its (radius, z) outline, bottom first. `courses` lays it in stones or tiles."""
        if profile[0][1] == 0:
            self.shadow(u, v, max(r for r, _ in profile), height=profile[-1][1])
        if courses:
            profile = subdivided(profile, 0.23)
        facets = []
        for row, ((r0, z0), (r1, z1)) in enumerate(zip(profile, profile[1:])):
            for i in range(sides):
                a0, a1, middle = (math.tau * (i + k) / sides for k in (0, 1, 0.5))
                nu, nv = math.cos(middle), math.sin(middle)
                if -(nu + nv) * (z1 - z0) + (r0 - r1) <= 0:
                    continue
                corners = [(u + r * math.cos(a), v + r * math.sin(a), z)
                           for r, a, z in ((r0, a0, z0), (r0, a1, z0), (r1, a1, z1), (r1, a0, z1))]
                upward = max(-0.5, (r0 - r1) / math.hypot(r0 - r1, z1 - z0))
                level = round(2.5 * (self.light_on(nu, nv) * 1.3 + 0.25 + 0.55 * upward)) / 2.5
                paint = stripe if stripe and i // band % 2 else colour
                if courses:
                    level += random.Random(row * 97 + (i + row) // 2).uniform(-0.3, 0.35)
                facets.append((corners, tone(paint, level)))
        for corners, _ in facets:
            self.shape(corners, colour, line=2 * LINE)
        for corners, paint in facets:
            self.shape(corners, paint, line=0.9, edge=paint)
            if courses:
                self.stroke(corners[:2], tone(paint, -1), 2.6)
        if self.ruined:
            self._wear_round([c for c, _ in facets], profile[0][0])
        radius, z = profile[-1]
        if radius > 0.02:
            self.floor(z).oval(u, v, radius, radius, top or tone(colour, 1))

    def _wear_round(self, facets, radius):
        if radius < 0.3:
            return
        for corners in self.random.sample(facets, max(2, len(facets) // 9)):
            self.shape(corners, self.random.choice((DARK, WEED, WEED)), line=0, opacity=0.55)

    def drum(self, u, v, z, radius, high, colour, **style):
        self.lathe(u, v, [(radius, z), (radius, z + high)], colour, **style)

    def cone(self, u, v, z, radius, high, colour, **style):
        """A cone with a slight storybook sweep."""
        self.lathe(u, v, [(radius, z), (radius * 0.55, z + high * 0.36), (0.01, z + high)], colour, **style)

    def dome(self, u, v, z, radius, high, colour, **style):
        self.lathe(u, v, arc(0, z, radius, high, 0, 90, 6), colour, **style)

    def picture(self):
        """The SVG body, its size, and the pivot as shares of that size with y up."""
        left, top = (math.floor(min(p[i] for p in self._reach)) for i in (0, 1))
        right, bottom = (math.ceil(max(p[i] for p in self._reach)) for i in (0, 1))
        width, height = right - left, bottom - top
        shadows = ""
        if self._shadows:
            shadows = ('<filter id="soft" x="-30%" y="-40%" width="160%" height="180%">'
                       '<feGaussianBlur stdDeviation="3"/></filter>'
                       f'<g fill="#1f4a45" opacity="0.24" filter="url(#soft)">{"".join(self._shadows)}</g>')
        body = (f'<g transform="translate({-left} {-top})" stroke-linejoin="round" stroke-linecap="round">'
                f'{shadows}{"".join(self._body)}</g>')
        return body, (width, height), (round(-left / width, 4), round(bottom / height, 4))


def subdivided(profile, step):
    points = [profile[0]]
    for (r0, z0), (r1, z1) in zip(profile, profile[1:]):
        count = max(1, round(math.hypot(r1 - r0, z1 - z0) / step))
        points += [(r0 + (r1 - r0) * i / count, z0 + (z1 - z0) * i / count) for i in range(1, count + 1)]
    return points


BRICKS, PLANKS = Plane.bricks, Plane.planks
