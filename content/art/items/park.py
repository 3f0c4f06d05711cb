"""Benches and ponds."""
from kit import *


def plank():
    with turn(-22):
        block(8, 52, 72, 9, 24, WOOD)
        line("M26 46H52M44 41H84M66 47H78", WOOD.deep, 1.3, 0.7)
        ellipse(59, 46, 3, 1.6, WOOD.deep, flat=True)


def log_seat():
    cylinder(50, 38, 30, 38, BROWN, SAND, ry=11)
    for radius in (9, 19):
        ring(50, 38, radius, 1.3, WOOD, ry=radius * 0.36, flat=True)
    line("M32 54V74M48 58V70M64 56V80", BROWN.deep, 1.8)
    leaf(76, 62, 17, 48)


def stool():
    tube("M50 40V78", 8, WOOD.dark)
    tube("M29 68H71", 5, WOOD.dark)
    for _ in mirrored():
        tube("M35 38L25 86", 8, WOOD)
    cylinder(50, 26, 32, 8, WOOD, ry=11)


def seat(colour, y=58):
    poly([(16, y - 9), (84, y - 9), (93, y + 1), (7, y + 1)], colour.light, shade=0, line=colour.line)
    line(f"M15 {y - 4}H85", colour.dark, 1.2)
    rect(6, y, 88, 7, colour)


def legs(colour):
    for _ in mirrored():
        rect(24, 60, 7, 19, colour.deep)
        rect(13, 60, 9, 27, colour.dark)


def plain_bench():
    for _ in mirrored():
        poly("26 60 33 60 31 86 23 86", WOOD.deep)
    rect(16, 76, 68, 6, WOOD.dark)
    for _ in mirrored():
        poly("15 60 26 60 21 96 9 96", WOOD.dark)
    seat(WOOD)
    cushion(64, 46, CORAL, 12)


def garden_bench():
    legs(TEAL)
    for x in range(19, 78, 14):
        rect(x, 24, 7, 28, TEAL.mix(TEAL.dark))
    path("M14 22Q50 8 86 22V31Q50 20 14 31Z", TEAL)
    heart(50, 20, 3.6, CREAM, flat=True)
    seat(TEAL)


def park_bench():
    for _ in mirrored():
        tube("M22 16V62L26 78", 4.5, CHARCOAL)
        circle(22, 13, 4, GOLD)
    for y in (19, 29, 39):
        rect(13, y, 74, 8, CLAY, r=3)
    rect(41, 30, 18, 6, GOLD, r=1, line=0.6)
    for _ in mirrored():
        tube("M15 64C6 72 22 80 10 88", 5, CHARCOAL)
    seat(CLAY)
    for _ in mirrored():
        tube("M18 40C2 36 0 50 9 50Q13 52 11 58", 4, CHARCOAL)


def cushion(x, y, colour, rot):
    with at(x, y, rot):
        path("M-9 -8Q0 -6 9 -8Q7 0 9 8Q0 6 -9 8Q-7 0 -9 -8Z", colour)


def swing_seat():
    for _ in mirrored():
        tube("M16 24L6 91M16 24L19 84", 5, WOOD)
        tube("M29 26V68", 2, STEEL)
    rect(27, 48, 46, 20, WHITE, r=6)
    cushion(39, 59, YELLOW, -10)
    cushion(61, 59, SKY, 10)
    rect(23, 66, 54, 9, WHITE, r=4)
    with inside(path("M18 8H82L95 26" + "a7.5 7 0 0 1 -15 0" * 6 + "Z", CORAL)):
        for x in (20, 50, 80):
            poly([(x * 0.72 + 14, 6), (x * 0.72 + 25, 6), (x + 15, 26), (x + 15, 36), (x, 36),
                  (x, 26)], CREAM, r=0, flat=True)


def rose_arbour():
    arch = "M16 90V44A34 34 0 0 1 84 44V90"
    with inside(path(arch + "Z", FOREST, shade=0)):
        for x in range(-70, 90, 14):
            line(f"M{x} 10l80 80M{x + 80} 10l-80 80", MINT, 1.6)
    tube(arch, 7, WHITE)
    path("M24 72V56Q50 40 76 56V72Z", WHITE)
    cushion(50, 62, ROSE, 0)
    for _ in mirrored():
        rect(26, 76, 6, 16, WHITE)
    rect(20, 70, 60, 9, PINK, r=4)
    for angle in range(-105, 106, 30):
        cloud(*polar(50, 44, 35, angle), 11, 10, GREEN, puffs=6)
    for index, angle in enumerate(range(-99, 100, 33)):
        rose(*polar(50, 44, 35, angle), 7.5, (RED, PINK)[index % 2])
    sparkles("8 10 92 10")


def puddle():
    blob("6 60 28 38 54 46 84 38 96 62 66 66 54 80 22 78", WATER)
    shine("M26 56Q34 50 46 53")
    ellipse(82, 77, 8, 4, WATER)
    drop(56, 30, 5.5, WATER)


def pool(colour=STONE):
    def stones(angles):
        for angle in angles:
            x, y = polar(0, 0, 1, angle)
            tone = colour.mix(WHITE, angle % 60 / 110)
            ellipse(50 + x * 38, 64 + y * 21, 9.5, 6.5, tone, rot=x * y * -30)

    stones((0, 30, 330, 60, 300))
    ellipse(50, 65, 37, 20, WATER.dark, to=WATER.light, shade=0)
    shine("M26 62Q32 55 44 54", 2)
    stones((90, 270, 120, 240, 150, 210, 180))


def reeds(x, y, height):
    for rot in (-26, 26):
        leaf(x, y, height * 0.7, rot, width=0.12)
    for lean, share in ((-9, 1), (9, 0.82)):
        with at(x, y, lean):
            tube(f"M0 0V{-height * share}", 2.2, GREEN)
            rect(-3.4, 3 - height * share, 6.8, 15, BROWN, r=3.4)


def reed_pond():
    pool()
    reeds(64, 66, 52)
    reeds(34, 62, 36)


def lily_pad(x, y, r):
    with at(x, y, scale=(r / 10, r / 20)):
        path("M0 0L9.4 3.4A10 10 0 1 0 5 8.7Z", GREEN)


def water_lily(x, y, r):
    for rot in (-76, 76, -40, 40, 0):
        with at(x, y, rot):
            sym(f"M0 0Q{r * 0.6} {-r * 0.5} 0 {-r}", PINK.mix(WHITE, 0.4 - abs(rot) / 190), axis=0)
    ellipse(x, y - r * 0.12, r * 0.22, r * 0.16, GOLD, line=0.6)


def lily_pond():
    reeds(80, 50, 34)
    pool()
    lily_pad(68, 68, 11)
    lily_pad(42, 66, 19)
    water_lily(42, 64, 30)


def duck(x, y, scale, colour):
    with at(x, y, scale=scale):
        ellipse(0, 9, 22, 5, WATER.light.light, flat=True)
        ellipse(-21, -18, 7, 3.2, ORANGE)
        with union(colour):
            path("M-16 -6Q4 -8 20 -14Q22 10 0 10Q-20 10 -16 -6Z")
            circle(-9, -20, 9.5)
            rect(-15, -16, 12, 14)
        line("M-4 -1Q4 7 12 -4", colour.deep, 1.6)
        dot(-12, -22, 1.8)


def duck_pond():
    reeds(82, 50, 36)
    pool()
    duck(42, 58, 1.15, WHITE)
    duck(70, 70, 0.55, YELLOW)


def bridge_pond():
    cloud(76, 26, 19, 16, PINK)
    reeds(18, 48, 34)
    pool()
    lily_pad(58, 72, 10)
    path("M8 66Q50 22 92 66H76Q50 44 24 66Z", WOOD)
    tube("M14 58V42M31 47V31M50 43V26M69 47V31M86 58V42", 3.6, RED)
    tube("M10 46Q50 10 90 46", 4.5, RED)
    dots("14 40 50 25 86 40", 3.2, GOLD)
    water_lily(42, 73, 12)


def fountain_pond():
    cylinder(50, 70, 46, 10, MARBLE, ry=14)
    line("M5 76A46 14 0 0 0 95 76", GOLD, 2.6)
    ellipse(50, 70, 39, 10, WATER, shade=0, line=0.7)
    sym("M50 46H55Q52 62 61 71Q56 74 50 74", MARBLE)
    for _ in mirrored():
        tube("M30 42Q18 44 18 68", 4, WATER.light)
        cloud(18, 69, 7, 3.6, WHITE, puffs=6, line=SKY.dark)
    sym("M50 41H75Q70 55 50 55", MARBLE)
    ellipse(50, 41, 25, 5, WATER, shade=0, line=GOLD.dark)
    for _ in mirrored():
        tube("M50 24C46 2 32 12 33 39", 4, WATER.light)
    sym("M50 20Q59 26 53 34L57 42H50", GOLD)
    water_lily(66, 78, 10)
    sparkles("12 26 88 22 76 8")


chain("changyi", [plank, log_seat, stool, plain_bench, garden_bench, park_bench, swing_seat,
                  rose_arbour], first=58, last=92)
chain("Fond", [puddle, pool, reed_pond, lily_pond, duck_pond, bridge_pond, fountain_pond],
      first=62, last=92)
