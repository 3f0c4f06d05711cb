"""Pieces that many town objects share: plants, roofs, windows, water, animals and the marks of neglect."""
import math

from _iso import *

# Plants


def foliage(s, u, v, z, wide, high, colour=LEAF, fruit=None, fruit_size=0.055):
    """A leafy mass centred on the point, lit from the upper left."""
    card, pick = s.card(u, v, z), s.random.uniform
    lump = min(wide, high) * 0.42
    count = max(7, round((wide + high) / lump * 1.9))
    lumps = [(a, b, lump * pick(0.85, 1.15)) for a, b in arc(0, 0, wide - lump, high - lump, 10, 370, count)[1:]]
    dark = tone(colour, -1.1)
    for a, b, r in lumps:
        card.oval(a, b, r, r, dark, line=2 * LINE)
    for paint, shrink, shift in ((dark, 1, 0), (colour, 0.84, 0.12), (tone(colour, 1.1), 0.5, 0.34)):
        da, db = -wide * shift * 0.7, high * shift
        card.oval(da, db, (wide - lump) * shrink, (high - lump) * shrink, paint, line=0)
        for a, b, r in lumps:
            card.dot(a * shrink + da, b * shrink + db, r * shrink, paint)
    for a, b in scatter(s, int(wide * high * 16), wide * 0.8, high * 0.8):
        card.stroke(arc(a, b, 0.06, 0.045, 200, 340, 4), tone(colour, 2.2 if b > a else -0.7), 2.6)
    if fruit and s.whole:
        for a, b in scatter(s, 4 + int(wide * high * 17), wide * 0.82, high * 0.8):
            card.oval(a, b, fruit_size, fruit_size * 1.1, fruit, line=1.4)
            card.dot(a - fruit_size * 0.3, b + fruit_size * 0.35, fruit_size * 0.33, WHITE, opacity=0.8)


def scatter(s, count, wide, high):
    """Evenly strewn points in an oval, from the back to the front."""
    turn = s.random.uniform(0, 6)
    polar = [(math.sqrt((i + 0.5) / count), turn + i * 2.4 + s.random.uniform(-0.2, 0.2)) for i in range(count)]
    return sorted(((wide * r * math.cos(a), high * r * math.sin(a)) for r, a in polar), key=lambda p: -sum(p))


def branches(s, card, a, b, angle, length, width, depth):
    tip = (a + length * math.sin(angle), b + length * math.cos(angle))
    for turn in (-0.55, 0.5) if depth else ():
        branches(s, card, *tip, angle + turn + s.random.uniform(-0.2, 0.2), length * 0.7, width * 0.6, depth - 1)
    card.stroke([(a, b), tip], TIMBER, width, outlined=True)


def trunk(s, high=1.0, wide=0.13):
    card = s.card()
    card.shape([(-wide * 1.7, 0), (-wide, 0.16), (-wide * 0.8, high), (wide * 0.8, high), (wide, 0.16),
                (wide * 1.7, 0), (0, -wide * 0.6)], "#a06a40")
    card.stroke([(wide * 0.45, 0.08), (wide * 0.35, high)], TIMBER, wide * 55)


def tree(s, colour=LEAF, fruit=None, fruit_size=0.06):
    """A round tree about 2.3 high; bare in a ruin."""
    s.shadow(0, 0, 0.55 if s.whole else 0.25, height=2)
    if s.ruined:
        for angle in (-0.6, 0.55, 0):
            branches(s, s.card(), 0, 0.8, angle, 0.52, 11, 3)
        trunk(s, 0.9)
        return
    trunk(s)
    foliage(s, 0, 0, 1.35, 0.92, 0.66, colour, fruit, fruit_size)
    foliage(s, 0, 0.08, 1.83, 0.62, 0.48, tone(colour, 0.4), fruit, fruit_size)


def pine(s, colour=PINE):
    s.shadow(0, 0, 0.48, height=2)
    trunk(s, 2.4 if s.ruined else 0.6, 0.07 if s.ruined else 0.1)
    card = s.card()
    for tier in range(4):
        wide, base = 0.8 - tier * 0.16, 0.45 + tier * 0.5
        if s.ruined:
            card.stroke([(-wide * 0.8, base + 0.1), (0, base + 0.45), (wide * 0.7, base + 0.2)], TIMBER, 5,
                        outlined=True)
            continue
        hem = [p for a in spread(4, 2 * wide) for p in arc(a, base + abs(a) * 0.2, wide / 4, 0.12, 180, 360, 5)]
        card.shape(hem + [(0, base + 0.95)], tone(colour, -0.6))
        card.shape(hem[1:15] + [(0, base + 0.92)], tone(colour, 0.25 * tier), line=0)
        card.shape(hem[2:6] + [(-0.02, base + 0.88)], tone(colour, 1.1), line=0)


def bush(s, u, v, size=0.4, colour=LEAF, bloom=None, z=0):
    if z == 0:
        s.shadow(u, v, size * 0.7, height=0.3)
    foliage(s, u, v, z + size * 0.55, size, size * 0.75, colour, bloom, min(0.055, size * 0.17))


def thicket(s, u, v, size, colour):
    """A bush gone wild: all points and stray leaves."""
    card = s.card(u, v, size * 0.5)
    for share, level in ((1, -0.9), (0.72, 0), (0.4, 0.9)):
        rim = arc(0, 0, size * share, size * share * 0.8, steps=22)[1:]
        reaches = [s.random.uniform(1, 1.25) if i % 2 else 0.78 for i in range(len(rim))]
        shift = (1 - share) * size * 0.3
        card.shape([(a * r - shift, b * r + shift) for (a, b), r in zip(rim, reaches)], tone(colour, level),
                   line=LINE if share == 1 else 0)


def blossom(card, a, b, size, colour, heart=GOLD):
    petals = arc(a, b, size * 0.6, size * 0.55, 90, 450, 5)[1:]
    for line in (2.6, 0):
        for x, y in petals:
            card.oval(x, y, size * 0.48, size * 0.48, colour, line=line)
    card.dot(a, b, size * 0.36, ORANGE if colour in (LEMON, GOLD) and heart == GOLD else heart)


def flower(s, u, v, z, colour, high=0.22, size=0.075):
    card = s.card(u, v, z)
    if s.ruined:
        card.stroke([(0, 0), (0.01, high * 0.8), (0.08, high * 0.85), (0.11, high * 0.55)], TIMBER, 2.6, smooth=True)
        card.oval(0.11, high * 0.5, size * 0.5, size * 0.6, STRAW, line=1.4)
        return
    card.stroke([(0, 0), (0, high)], HEDGE, 3)
    for side in (-1, 1):
        card.blob([(0, 0), (side * 0.09, 0.03), (side * 0.12, 0.12), (side * 0.03, 0.08)], LEAF, line=1.3)
    blossom(card, 0, high, size, colour)


def flowers(s, u, v, z, radius, colours=BLOOMS, count=7):
    for i, (du, dv) in enumerate(scatter(s, count, radius, radius)):
        flower(s, u + du, v + dv, z, colours[i % len(colours)], s.random.uniform(0.15, 0.28))


def tuft(s, u, v, colour=WEED, high=0.3):
    card = s.card(u, v)
    with s.fresh():
        for lean in (-0.55, 0.55, -0.25, 0.28, 0):
            tip = (lean * high, high * (1 - abs(lean) * 0.6) * s.random.uniform(0.8, 1.15))
            base = lean * 0.1
            card.shape([(base - 0.03, 0), (tip[0] * 0.4 - 0.025, tip[1] * 0.6), tip, (base + 0.035, 0)],
                       tone(colour, s.random.uniform(-0.4, 0.8)), line=1.3)


def hedge(s, u, v, long, deep, high, colour=HEDGE, bloom=None):
    """A clipped block of leaves; shaggy and thorny in a ruin."""
    if s.ruined:
        for share in reversed(spread(max(1, round(max(long, deep) / 0.45)), 1)):
            du, dv = (share * long, 0) if long > deep else (0, share * deep)
            branches(s, s.card(u + du, v + dv), 0, high * 0.5, s.random.uniform(-0.7, 0.7), 0.28, 3, 1)
            thicket(s, u + du, v + dv, high * s.random.uniform(0.6, 0.95), s.random.choice((colour, LIME)))
        return
    walls = s.box(u, v, 0, long, deep, high, colour, top=tone(mix(colour, LIME, 0.45), 0.4))
    lid = Plane(s, (u, v - deep / 2, high), (1, 0, 0), (0, 1, 0), 1, long, deep)
    for face in (*walls, lid):
        for _ in range(int(face.width * face.height * 60)):
            a, b = s.random.uniform(-0.47, 0.47) * face.width, s.random.uniform(0.08, 0.95) * face.height
            face.oval(a, b, 0.06, 0.045, tone(colour, s.random.uniform(-0.7, 1.2)), line=0)
    for wall in walls:
        for a in spread(max(2, round(wall.width / 0.13)), wall.width):
            wall.oval(a, high, 0.075, 0.055, tone(mix(colour, LIME, 0.45), 0.4 - wall.light), line=0)
        for a in spread(round(wall.width / 0.26), wall.width) if bloom else ():
            blossom(s.card(*wall.point(a, s.random.uniform(0.25, 0.9) * high)), 0, 0, 0.055, bloom)


def garland(s, points, bloom=PINK, size=0.15):
    for point in points:
        if s.survives(0.35):
            foliage(s, *point, size, size, LEAF)
    for point in points if s.whole else ():
        blossom(s.card(*point), s.random.uniform(-0.05, 0.05), s.random.uniform(-0.04, 0.05), size * 0.52, bloom)


def ivy(s, wall, a, high):
    """Creeps up a wall: dull in a ruin, in flower otherwise."""
    with s.fresh():
        for i in range(int(high * 20)):
            b = i / 20
            sway = s.random.uniform(-0.25, 0.25) * (1.15 - b / high)
            leaf = tone(WEED if s.ruined else LEAF, s.random.uniform(-0.6, 0.8))
            wall.oval(a + sway, b + 0.06, 0.08, 0.07, leaf, line=1.3)
        for i in range(int(high * 6) if s.whole else 0):
            blossom(s.card(*wall.point(a + s.random.uniform(-0.16, 0.16), 0.15 + i / 6.5)), 0, 0, 0.06, PINK)


# Neglect


def rock(s, u, v, size, colour=STONE, z=0):
    if z == 0:
        s.shadow(u, v, size * 0.7, height=size)
    card = s.card(u, v, z, size)
    peak = s.random.uniform(0.85, 1.15)
    card.shape([(-1, 0.05), (-0.8, 0.65), (-0.25, peak), (0.5, peak - 0.1), (1, 0.35), (0.85, -0.12), (0, -0.3)],
               tone(colour, -0.9))
    card.shape([(-0.95, 0.07), (-0.77, 0.62), (0.15, 0.5), (0, -0.25)], colour, line=0)
    card.shape([(-0.77, 0.64), (-0.24, peak - 0.04), (0.48, peak - 0.14), (0.15, 0.48)], tone(colour, 1.4), line=0)


def litter(s, long, deep):
    """Weeds, stones and fallen boards along the two front edges of a footprint."""
    pick = s.random.uniform
    spots = [(-long / 2 - pick(0, 0.2), v) for v in spread(1 + int(deep * 1.6), deep)]
    spots += [(u, -deep / 2 - pick(0, 0.2)) for u in spread(1 + int(long * 1.6), long)]
    for u, v in sorted(spots, key=lambda p: -sum(p)):
        kind = s.random.random()
        if kind < 0.25:
            rock(s, u, v, pick(0.08, 0.17))
        elif kind < 0.4 and long + deep > 2:
            s.rod((u, v, 0.02), (u + pick(-0.3, 0.3), v + pick(0.1, 0.3), pick(0, 0.3)), WOOD, 8)
        else:
            tuft(s, u, v, s.random.choice((WEED, WEED, STRAW)), pick(0.22, 0.42))


# Buildings


def slope(s, origin, across, rise, eave, ridge, colour, light):
    """A tiled roof plane, `eave` wide at the bottom and `ridge` wide at the top."""
    length = math.hypot(*rise)
    plane = Plane(s, origin, across, tuple(x / length for x in rise), light)
    edge = [(-eave / 2, 0), (eave / 2, 0), (ridge / 2, length), (-ridge / 2, length)]
    plane.shape(edge, tone(colour, -0.8), line=2 * LINE)
    rows, columns = max(2, round(length / 0.26)), max(2, round(eave / 0.25))
    step, half = length / rows, eave / columns / 2
    with s.clipped(plane.points(edge)):
        for row in range(rows):
            for a in spread(columns + row % 2, eave + row % 2 * 2 * half):
                paint = tone(colour, s.random.uniform(-0.25, 0.45) + 0.5 * row / rows)
                tile = arc(a, row * step + 0.09, half, 0.1, 180, 360, 5)
                tile += [(a + half, (row + 1.5) * step), (a - half, (row + 1.5) * step)]
                plane.shape(tile, paint if s.survives(0.93) else DARK, line=1.5, edge=tone(colour, light - 1.1))
        for a in spread(round(eave / 1.5), (eave + ridge) / 2) if s.ruined else ():
            roof_hole(s, plane, a, length * s.random.uniform(0.35, 0.6), min(0.5, length * 0.33))
    plane.stroke(edge[:2], tone(colour, -0.7), 5, outlined=True)


def roof_hole(s, plane, a, b, size):
    rim = [(a + x * s.random.uniform(0.6, 1.2), b + y * s.random.uniform(0.6, 1.2))
           for x, y in arc(0, 0, size, size, steps=11)[1:]]
    with s.fresh():
        plane.shape(rim, "#3a2f2c")
        with s.clipped(plane.points(rim)):
            for rafter in spread(3, size * 1.9):
                plane.stroke([(a + rafter, b - 1), (a + rafter, b + 1)], "#86694c", 6)
        for x, y in rim[6:9]:
            plane.oval(x, y - 0.05, 0.13, 0.09, WEED, line=0)


def gable_end(s, u, v, z, long, deep, high, colour):
    """The triangle of wall under a gable roof; returns it as a wall."""
    wall = s.left_wall(u - long / 2, v, z, deep, high)
    wall.shape([(-deep / 2, 0), (deep / 2, 0), (0, high)], colour)
    return wall


def gable_roof(s, u, v, z, long, deep, high, colour, trim=WHITE):
    """A roof with its ridge along u."""
    long, half, low = long + 0.26, deep / 2 + 0.14, z - 0.14 * high / (deep / 2)
    if high < deep / 2:
        slope(s, (u, v + half, low), (1, 0, 0), (0, -half, z + high - low), long, long, colour, 0.8)
    slope(s, (u, v - half, low), (1, 0, 0), (0, half, z + high - low), long, long, colour,
          s.light_on(0, -1) + 0.6)
    s.rod((u - long / 2, v, z + high), (u + long / 2, v, z + high), tone(colour, 0.8), 8)
    front = u - long / 2
    soffit = [(front, v + half, low), (front + 0.27, v + half, low), (front + 0.13, v + deep / 2, z),
              (front, v + deep / 2, z)]
    s.shape(soffit, tone(colour, -1.4))
    s.stroke([(front, v + half, low), (front, v, z + high), (front, v - half, low)], trim, 9, outlined=True)


def hip_roof(s, u, v, z, long, deep, high, colour, flat=0.0):
    """A roof that slopes on every side, up to a ridge or to a flat `flat` deep."""
    long, deep = long + 0.3, deep + 0.3
    inset = (min(long, deep) - flat) / 2
    top_long, top_deep = long - 2 * inset, deep - 2 * inset
    slope(s, (u - long / 2, v, z), (0, -1, 0), (inset, 0, high), deep, top_deep, colour, s.light_on(-1, 0) + 0.4)
    slope(s, (u, v - deep / 2, z), (1, 0, 0), (0, inset, high), long, top_long, colour, s.light_on(0, -1) + 0.2)
    s.floor(z + high).rect(u, v - top_deep / 2, top_long, top_deep, tone(colour, 1.2), line=4)
    s.rod((u - long / 2, v - deep / 2, z), (u - top_long / 2, v - top_deep / 2, z + high), tone(colour, 1), 5)


def chimney(s, u, v, z, high=0.7):
    s.box(u, v, z, 0.3, 0.3, high if s.whole else high * 0.55, BRICK, BRICKS, top=DARK)
    if s.whole:
        s.box(u, v, z + high, 0.38, 0.38, 0.09, CREAM)
        s.drum(u, v, z + high + 0.09, 0.08, 0.15, BRICK, top=DARK)
        for i in range(3):
            s.card(u, v, z + high).dot(0.09 * i * i / 2, 0.4 + 0.19 * i, 0.08 + 0.035 * i, WHITE, opacity=0.7)


def boards(wall, a, b, wide):
    for tilt in (0.13, -0.1):
        wall.stroke([(a - wide * 0.6, b - tilt), (a + wide * 0.6, b + tilt)], WOOD, 8, outlined=True)


def window(wall, a, b, wide=0.4, high=0.55, shutters=None, arched=False, box=False, glass=SKY):
    s, draw = wall.scene, wall.arch if arched else wall.rect
    for side in (-1, 1) if shutters else ():
        if s.survives():
            wall.rect(a + side * (wide / 2 + 0.11), b, 0.15, high, shutters, line=2)
    draw(a, b - 0.04, wide + 0.09, high + 0.09, WHITE, line=2)
    draw(a, b, wide, high, glass if s.whole else "#14121a", line=1.4)
    if s.ruined:
        boards(wall, a, b + high * 0.45, wide)
        return
    wall.shape([(a - wide * 0.45, b + high * 0.2), (a + wide * 0.3, b + high * 0.75),
                (a - wide * 0.05, b + high * 0.75),
                (a - wide * 0.45, b + high * 0.47)], WHITE, line=0, opacity=0.6)
    wall.stroke([(a, b), (a, b + high)], WHITE, 3)
    wall.stroke([(a - wide / 2, b + high * 0.52), (a + wide / 2, b + high * 0.52)], WHITE, 3)
    if box:
        wall.rect(a, b - 0.16, wide + 0.16, 0.14, WOOD, line=2)
        garland(s, [wall.point(a + x, b + 0.02) for x in spread(3, wide + 0.16)], s.random.choice((PINK, RED)), 0.1)


def porthole(wall, a, b, radius=0.18, glass=SKY):
    wall.oval(a, b, radius + 0.04, radius * 1.15 + 0.04, WHITE)
    wall.oval(a, b, radius, radius * 1.15, glass if wall.scene.whole else DARK, line=1.4)
    wall.stroke([(a - radius, b), (a + radius, b)], WHITE, 2.5)
    wall.stroke([(a, b - radius), (a, b + radius)], WHITE, 2.5)


def door(wall, a, colour=TEAL, wide=0.52, high=1.0, b=0):
    wall.arch(a, b, wide + 0.14, high + 0.08, CREAM)
    wall.arch(a, b, wide, high, colour if wall.scene.whole else DARK)
    if wall.scene.ruined:
        boards(wall, a, b + high * 0.45, wide)
        return
    for x in (-wide / 4, 0, wide / 4):
        wall.stroke([(a + x, b + 0.04), (a + x, b + high - 0.05 - abs(x) * 0.5)], tone(colour, -0.8), 2)
    wall.oval(a + wide * 0.33, b + high * 0.42, 0.035, 0.04, GOLD, line=1.3)


def timber_frame(wall, bays, colour=TIMBER):
    half = wall.width / 2
    for i in range(bays + 1):
        a = -half + wall.width * i / bays
        wall.stroke([(a, 0.03), (a, wall.height)], colour, 8)
    for b in (0.03, wall.height - 0.03):
        wall.stroke([(-half, b), (half, b)], colour, 8)


def awning(s, u, v, z, wide, colour, reach=0.5, drop=0.3):
    """A striped canopy that hangs from (u, v, z) and reaches out to the lower left."""
    count = round(wide / 0.22) | 1
    for i, a in enumerate(spread(count, wide)):
        if not s.survives(0.65):
            continue
        paint, half = WHITE if i % 2 else colour, wide / count / 2
        s.left_wall(u - reach, v + a, z - drop).shape(arc(0, -0.04, half, 0.1, 180, 360, 6) + [(half, 0), (-half, 0)],
                                                      tone(paint, -0.4), line=1.6)
        s.shape([(u, v + a - half, z), (u, v + a + half, z), (u - reach, v + a + half, z - drop),
                 (u - reach, v + a - half, z - drop)], paint, line=1.6)


def canopy(s, z, radius, high, colour, stripe=WHITE):
    """A round striped roof with a scalloped hem."""
    for i, (u, v) in enumerate(ring(round(radius * 14 + 8), radius - 0.02)):
        if u + v < radius * 0.3 and s.survives():
            s.card(u, v, z).oval(0, -0.04, 0.1 + radius * 0.07, 0.09 + radius * 0.03, colour, line=2)
    s.cone(0, 0, z, radius, high, colour, stripe=stripe)
    s.card(0, 0, z + high).ball(0, 0.02, 0.06, 0.06, GOLD)
    for u, v in ((-0.6, -0.1), (0, -0.62)) if s.ruined else ():
        rip = s.card(u * radius, v * radius, z + high * 0.3, radius * 0.42)
        rip.shape([(0, 0.5), (-0.3, 0), (-0.15, -0.1), (-0.45, -0.55), (0, -0.3), (0.3, -0.6), (0.2, -0.1),
                   (0.35, 0.05)],
                  "#14121a")


def column(s, u, v, z, high, colour=WHITE, radius=0.09):
    wide = radius * 1.5
    s.lathe(u, v, [(wide, z), (wide, z + 0.08), (radius, z + 0.13), (radius * 0.88, z + high - 0.13),
                   (wide, z + high - 0.07), (wide, z + high)], colour, sides=12)


def flag(s, u, v, z, colour=RED, high=0.6):
    s.post(u, v, high, TIMBER, 3, z)
    card = s.card(u, v, z + high)
    if s.whole:
        card.shape([(0, 0), (0.2, 0.02), (0.36, -0.07), (0.58, -0.1), (0.36, -0.2), (0.2, -0.2), (0, -0.27)], colour)
        card.ball(0, 0.03, 0.04, 0.04, GOLD)


def pennants(s, start, end, sag=0.25, colours=(RED, LEMON, TEAL, PINK, BLUE)):
    count = round(math.dist(start, end) / 0.24)
    line = []
    for i in range(count + 1):
        t = i / count
        u, v, z = (a + (b - a) * t for a, b in zip(start, end))
        line.append((u, v, z - 4 * sag * t * (1 - t)))
    s.stroke(line, TIMBER, 2)
    for i, (a, b) in enumerate(zip(line, line[1:])):
        if s.survives(0.2):
            tip = ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2, a[2] - 0.27)
            s.shape([a, b, tip], colours[i % len(colours)], line=1.5)


def glow(s, u, v, z, radius=0.3):
    for share in (1, 0.8, 0.6) if s.whole else ():
        s.card(u, v, z).dot(0, 0, radius * share, "#fff3a0", opacity=0.17)


def lantern(s, u, v, z, frame=IRON, size=1.0):
    glow(s, u, v, z + 0.16 * size, 0.33 * size)
    card = s.card(u, v, z, size)
    card.shape([(-0.08, 0), (0.08, 0), (0.13, 0.28), (-0.13, 0.28)], "#ffe98a" if s.whole else DARK, edge=frame, line=3)
    card.stroke([(0, 0), (0, 0.28)], frame, 1.6)
    card.shape([(-0.18, 0.28), (0.18, 0.28), (0.04, 0.41), (0, 0.48), (-0.04, 0.41)], frame)


# Furniture and vehicles


def wheel(wall, a, b, radius, colour=TIMBER, spokes=8, width=5):
    for tip in arc(a, b, radius * 0.88, radius, steps=spokes)[1:]:
        if wall.scene.survives():
            wall.stroke([(a, b), tip], tone(colour, 0.6), width * 0.6, outlined=width > 5)
    wall.stroke(arc(a, b, radius * 0.88, radius), colour, width, outlined=True)
    wall.oval(a, b, radius * 0.17, radius * 0.19, GOLD, line=1.5)


def tyre(wall, a, radius, hub=GOLD):
    wall.oval(a, radius, radius * 0.9, radius, "#4a4650")
    wall.oval(a, radius, radius * 0.5, radius * 0.56, hub)
    wall.dot(a, radius, radius * 0.16, DARK)


def barrel(s, u, v, z=0, colour=WOOD, top=None):
    s.lathe(u, v, [(0.16, z), (0.2, z + 0.16), (0.2, z + 0.34), (0.16, z + 0.5)], colour,
            stripe=tone(colour, -0.3), band=1, top=top)
    for b in (0.13, 0.36):
        s.floor(z + b).stroke(arc(u, v, 0.2, 0.2, 135, 315), IRON, 3.5)


def heap(s, u, v, z, radius, colour, size=0.06):
    """A mound of fruit."""
    for du, dv in scatter(s, max(4, int(radius * radius / size / size * 1.3)), radius, radius) if s.whole else ():
        s.card(u + du, v + dv, z + (radius - math.hypot(du, dv)) * 0.5).ball(0, 0.03, size * 1.1, size, colour)


def crate(s, u, v, z=0, size=0.4, load=None):
    for wall in s.box(u, v, z, size, size, size * 0.85, WOOD, PLANKS, top=TIMBER if load else None):
        wall.stroke([(-size * 0.42, 0.04), (size * 0.42, size * 0.8)], tone(WOOD, 1.2), 4)
    if load:
        heap(s, u, v, z + size * 0.85, size * 0.4, load)


def pot(s, u, v, z=0, size=0.16, colour=BRICK):
    s.lathe(u, v, [(size * 0.7, z), (size, z + size * 1.3), (size * 1.12, z + size * 1.35),
                   (size * 1.12, z + size * 1.7)], colour, top=SOIL, sides=16)


def table(s, u, v, long, deep, colour=WOOD, high=0.45):
    s.shadow(u, v, long, deep, 0.2)
    for du, dv in ((1, -1), (-1, 1), (-1, -1)):
        s.post(u + du * (long / 2 - 0.06), v + dv * (deep / 2 - 0.06), high - 0.05, tone(colour, -0.8), 5)
    s.box(u, v, high - 0.07, long, deep, 0.07, colour)


def chair(s, u, v, colour=WHITE, cushion=PINK):
    s.left_wall(u + 0.13, v).arch(0, 0.28, 0.28, 0.38, colour)
    table(s, u, v, 0.3, 0.3, colour, 0.3)
    s.floor(0.32).oval(u, v, 0.11, 0.11, cushion, line=1.4)


def ladder(s, foot, head):
    for side in (-0.12, 0.12):
        s.rod((foot[0], foot[1] + side, foot[2]), (head[0], head[1] + side, head[2]), WOOD, 4)
    for share in spread(round(math.dist(foot, head) / 0.2), 1):
        u, v, z = (a + (b - a) * (share + 0.5) for a, b in zip(foot, head))
        if s.survives():
            s.rod((u, v - 0.12, z), (u, v + 0.12, z), tone(WOOD, 1), 3)


def lemon(card, a, b, size):
    card.blob([(a - size * 0.1, b + size * 0.6), (a + size * 0.3, b + size * 1.2), (a + size, b + size * 1.1),
               (a + size * 0.6, b + size * 0.7)], LEAF)
    card.oval(a, b, size * 1.25, size * 0.25, GOLD)
    card.ball(a, b, size, size * 0.76, LEMON)


# Water


def water(s, edge, z=0.0, colour=WATER, smooth=True):
    """A sheet of water with a shaded far bank; cracked mud and a green puddle in a ruin."""
    floor = s.floor(z)
    u, v = (sum(p[i] for p in edge) / len(edge) for i in (0, 1))
    inner = [(u + (a - u) * 0.9 - 0.04, v + (b - v) * 0.9 - 0.04) for a, b in edge]
    wide, deep = (max(abs(p[i] - c) for p in edge) for i, c in enumerate((u, v)))
    marks = [(u + a, v + b) for a, b in scatter(s, 2 + int(wide * deep * 4), wide * 0.72, deep * 0.72)]
    with s.fresh():
        floor.shape(edge, tone(colour, -0.9) if s.whole else "#75654f", smooth=smooth)
        floor.shape(inner, colour if s.whole else "#94836a", line=0, smooth=smooth)
        for a, b in marks:
            if s.whole:
                s.card(a, b, z).stroke([(-0.13, 0), (-0.04, 0.02), (0.04, -0.01), (0.13, 0.01)], WHITE, 2.6,
                                       smooth=True, opacity=0.65)
            else:
                floor.stroke([(a - 0.18, b), (a - 0.03, b + 0.06), (a + 0.04, b - 0.08), (a + 0.18, b)], "#665642", 2)
        if s.ruined:
            floor.blob(wobbly(s, u, v, wide * 0.5, deep * 0.45), SLUDGE, line=1.5)


def wobbly(s, u, v, wide, deep, steps=9, play=0.14):
    return [(u + a * s.random.uniform(1 - play, 1 + play), v + b * s.random.uniform(1 - play, 1 + play))
            for a, b in arc(0, 0, wide, deep, steps=steps)[1:]]


def basin(s, radius, z=0, high=0.3, colour=STONE, foot=1.0):
    s.lathe(0, 0, [(radius * foot, z), (radius, z + high * 0.7), (radius * 1.04, z + high)], colour)
    water(s, arc(0, 0, radius * 0.87, radius * 0.87, steps=12)[1:], z + high)


def jets(s, z, reach, fall, count=6, rise=0.25):
    for u, v in ring(count, reach, 0.3) if s.whole else ():
        curve = [(u * t, v * t, z + 4 * rise * t * (1 - t) - fall * t ** 3) for t in (0.15, 0.4, 0.65, 0.85, 1)]
        s.stroke(curve, "#9fe6f7", 6, smooth=True, opacity=0.85)
        s.stroke(curve, WHITE, 2, smooth=True)
        s.floor(z - fall).oval(u, v, 0.08, 0.08, WHITE, line=0, opacity=0.8)


def lily(s, u, v, z=0.0, colour=PINK):
    s.floor(z).shape(arc(u, v, 0.15, 0.15, 30, 350, 12) + [(u, v)], LEAF, line=1.5)
    blossom(s.card(u, v, z), 0, 0.04, 0.07, colour)


# Animals, drawn on a card and looking to its right


def bird(card, colour=WHITE, beak=ORANGE, neck=0.0):
    card.shape([(-0.1, 0.08), (-0.27, 0.24), (-0.06, 0.2)], tone(colour, -0.4), line=2)
    card.ball(0, 0.12, 0.17, 0.12, colour)
    card.stroke([(0.1, 0.16), (0.15, 0.17 + neck * 0.4), (0.09, 0.2 + neck * 0.8), (0.12, 0.26 + neck)], colour, 5,
                smooth=True, outlined=neck > 0)
    card.shape([(0.18, 0.3 + neck), (0.29, 0.26 + neck), (0.18, 0.23 + neck)], beak, line=1.4)
    card.oval(0.12, 0.27 + neck, 0.08, 0.075, colour, line=2)
    card.blob([(0.06, 0.15), (-0.02, 0.07), (-0.14, 0.17)], tone(colour, -0.6), line=0)
    card.dot(0.145, 0.285 + neck, 0.015, DARK)


def cat(card, colour):
    card.stroke([(0.15, 0.06), (0.33, 0.12), (0.3, 0.35), (0.37, 0.44)], colour, 7, smooth=True, outlined=True)
    card.ball(0, 0.24, 0.21, 0.26, colour)
    for side in (-1, 1):
        card.shape([(side * 0.19, 0.6), (side * 0.18, 0.82), (side * 0.03, 0.7)], colour)
        card.oval(side * 0.08, 0.03, 0.07, 0.05, tone(colour, 1))
    card.ball(0, 0.57, 0.21, 0.17, colour)
    for side in (-1, 1):
        card.stroke(arc(side * 0.085, 0.57, 0.035, 0.03, 0, 180, 4), outline_of(colour), 2.4)
    card.dot(0, 0.52, 0.02, outline_of(colour))


def horse(card, colour=WHITE, mane=PINK):
    for a, kick in ((-0.17, -0.1), (-0.1, -0.02), (0.1, 0.04), (0.17, 0.13)):
        card.stroke([(a, 0.25), (a + kick, 0.03)], colour, 5, outlined=True)
    card.blob([(-0.2, 0.36), (-0.36, 0.34), (-0.37, 0.12), (-0.27, 0.26)], mane)
    card.blob([(0.05, 0.36), (0.1, 0.62), (0.24, 0.7), (0.2, 0.4)], mane)
    card.blob([(-0.25, 0.3), (-0.12, 0.42), (0.09, 0.42), (0.2, 0.64), (0.4, 0.52), (0.36, 0.44), (0.26, 0.46),
               (0.2, 0.22), (-0.14, 0.18)], colour)
    card.oval(-0.03, 0.37, 0.09, 0.07, GOLD, line=1.5)
    card.dot(0.27, 0.56, 0.016, DARK)


def fish(card, colour):
    card.shape([(-0.12, 0), (-0.27, 0.1), (-0.23, 0), (-0.27, -0.1)], tone(colour, -0.4), line=1.6)
    card.ball(0, 0, 0.18, 0.09, colour)
    card.dot(0.1, 0.02, 0.016, DARK)


def heart(card, a, b, size, colour):
    curve = [(math.sin(t) ** 3, (13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)) / 16)
             for t in (math.tau * i / 28 for i in range(28))]
    card.shape([(a + x * size, b + y * size) for x, y in curve], colour)
    card.oval(a - size * 0.48, b + size * 0.38, size * 0.24, size * 0.16, tone(colour, 2), line=0)


def star(card, a, b, size, colour=GOLD, points=5):
    tips = arc(0, 0, size, size, 90, 450, points * 2)[:-1]
    card.shape([(a + x * (0.45 if i % 2 else 1), b + y * (0.45 if i % 2 else 1)) for i, (x, y) in enumerate(tips)],
               colour, line=1.6)
