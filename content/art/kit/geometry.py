"""SVG path data as lists of absolute M, L, C and Z segments, and 2D matrices."""
import math
import re

IDENTITY = (1, 0, 0, 1, 0, 0)
_TOKEN = re.compile(r"[A-Za-z]|[-+]?(?:\d+\.?\d*|\.\d+)(?:e[-+]?\d+)?")
_ARGUMENTS = {"M": 2, "L": 2, "H": 1, "V": 1, "C": 6, "S": 4, "Q": 4, "T": 2, "A": 7, "Z": 0}


def multiply(outer, inner):
    a, b, c, d, _, _ = outer
    g, h, i, j, x, y = inner
    return (a * g + c * h, b * g + d * h, a * i + c * j, b * i + d * j, *apply(outer, (x, y)))


def apply(matrix, point):
    a, b, c, d, e, f = matrix
    return a * point[0] + c * point[1] + e, b * point[0] + d * point[1] + f


def _towards(start, end, amount):
    return start[0] + (end[0] - start[0]) * amount, start[1] + (end[1] - start[1]) * amount


def _commands(data):
    tokens = _TOKEN.findall(data)
    position, letter = 0, "M"
    while position < len(tokens):
        if tokens[position].isalpha():
            letter = tokens[position]
            position += 1
        elif letter in "Zz":
            raise ValueError(f"numbers follow Z in {data!r}")
        count = _ARGUMENTS[letter.upper()]
        values = tokens[position:position + count]
        if len(values) < count or any(value.isalpha() for value in values):
            raise ValueError(f"{letter} takes {count} numbers in {data!r}")
        yield letter, [float(value) for value in values]
        position += count
        letter = {"M": "L", "m": "l"}.get(letter, letter)


def _arc(start, rx, ry, rotation, large, sweep, end):
    """An elliptical arc as cubic segments, worked out on the unit circle."""
    if not rx or not ry or start == end:
        return [("L", [end])]
    cos, sin = math.cos(math.radians(rotation)), math.sin(math.radians(rotation))
    to_unit = (cos / rx, -sin / ry, sin / rx, cos / ry, 0, 0)
    first, last = (complex(*apply(to_unit, point)) for point in (start, end))
    half = (last - first) / 2
    radius = max(1, abs(half))
    rise = math.sqrt(radius ** 2 - abs(half) ** 2) * (1 if large != sweep else -1)
    centre = first + half + 1j * half / abs(half) * rise
    turn = (last - centre) / (first - centre)
    angle = math.atan2(turn.imag, turn.real) % math.tau - (0 if sweep else math.tau)
    count = max(1, math.ceil(abs(angle) / (math.pi / 2) - 1e-6))
    step = complex(math.cos(angle / count), math.sin(angle / count))
    handle = 4j / 3 * math.tan(angle / count / 4)
    from_unit = (cos * rx, sin * rx, -sin * ry, cos * ry, 0, 0)
    segments, spoke = [], first - centre
    for _ in range(count):
        points = (spoke * (1 + handle), spoke * step * (1 - handle), spoke * step)
        points = [centre + point for point in points]
        segments.append(("C", [apply(from_unit, (point.real, point.imag)) for point in points]))
        spoke *= step
    return segments


def parse(data):
    segments = []
    here = start = control = (0, 0)
    for letter, values in _commands(data):
        kind = letter.upper()
        dx, dy = here if letter.islower() else (0, 0)
        if kind == "H":
            kind, points = "L", [(values[0] + dx, here[1])]
        elif kind == "V":
            kind, points = "L", [(here[0], values[0] + dy)]
        else:
            pairs = values[5:] if kind == "A" else values
            points = [(x + dx, y + dy) for x, y in zip(pairs[::2], pairs[1::2])]
        if kind in "ST":
            kind, points = ("C" if kind == "S" else "Q"), [_towards(control, here, 2), *points]

        if kind == "A":
            segments += _arc(here, *values[:5], points[0])
        elif kind == "Q":
            pull, end = points
            segments.append(("C", [_towards(here, pull, 2 / 3), _towards(end, pull, 2 / 3), end]))
        else:
            segments.append((kind, points))
        here = start if kind == "Z" else points[-1]
        start = here if kind == "M" else start
        control = points[-2] if kind in "CQ" else here
    return segments


def transformed(segments, matrix):
    return [(kind, [apply(matrix, point) for point in points]) for kind, points in segments]


def to_data(segments):
    return "".join(kind + " ".join(f"{x:.2f} {y:.2f}" for x, y in points)
                   for kind, points in segments)


def samples(segments):
    """Points along the segments, close enough together to measure them by."""
    here = None
    for kind, points in segments:
        if kind == "C":
            for t in (0.25, 0.5, 0.75):
                level = [here, *points]
                while len(level) > 1:
                    level = [_towards(a, b, t) for a, b in zip(level, level[1:])]
                yield level[0]
        if points:
            here = points[-1]
            yield here


def bounds(points):
    xs, ys = zip(*points)
    return min(xs), min(ys), max(xs), max(ys)


def rounded_polygon(points, radius):
    """Path data for a polygon whose corners are eased over the given distance."""
    data = ""
    for index, corner in enumerate(points):
        ends = []
        for neighbour in (points[index - 1], points[(index + 1) % len(points)]):
            reach = min(0.5, radius / (math.dist(corner, neighbour) or 1))
            ends.append("%f %f" % _towards(corner, neighbour, reach))
        data += f"{'L' if index else 'M'}{ends[0]}Q{corner[0]:f} {corner[1]:f} {ends[1]}"
    return data + "Z"
