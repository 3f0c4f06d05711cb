"""What the farm's crops need, and the four yard buildings that supply it."""
from kit import *
from _garnish import wheel


def apple_core():
    tube("M50 24L54 10", 4, BROWN)
    leaf(53, 18, 20, 70)
    sym("M50 30H68Q52 52 68 72H50", CREAM)
    path("M26 34Q30 16 50 23Q70 16 74 34Q50 40 26 34Z", RED)
    path("M26 70Q50 64 74 70Q70 88 50 83Q30 88 26 70Z", RED)
    dots("47 48 53 55", 2.2)


def scraps():
    leaf(50, 84, 40, -70, LIME, 0.45)
    put(apple_core, 52, 50, 0.9, 12)
    path("M62 76l6 4l4 -7l6 6l6 -6q4 17 -11 17t-11 -14Z", WHITE)


def compost_heap():
    tube("M58 50C54 24 76 22 76 36", 8, PINK)
    dot(76, 34, 1.4)
    put(apple_core, 30, 48, 0.4, -25)
    path("M8 86Q16 62 32 56Q50 36 68 56Q86 62 92 86Q50 94 8 86Z", SOIL)
    leaf(34, 78, 20, 40, ORANGE)
    leaf(62, 76, 18, 70, LIME)


def pail(colour, band):
    tube("M22 44C20 0 80 0 78 44", 3, IRON)
    with inside(path("M21 42H79L71 86Q50 94 29 86Z", colour)):
        tube("M20 76Q50 88 80 76", 4, band)
    ellipse(50, 42, 29, 8, colour, shade=0)


def compost_pail():
    pail(GREEN, FOREST)
    cloud(50, 37, 25, 12, SOIL)
    sprout(52, 32, 20, LIME)
    leaf(41, 74, 25, 45, CREAM)


def fertiliser_sack():
    path("M16 14Q50 22 84 14L78 28Q88 56 80 80L85 90Q50 85 15 90L20 80Q12 56 22 28Z", CREAM)
    path("M19 38H81Q84 56 81 74H19Q16 56 19 38Z", FOREST, line=0.6)
    line("M28 27h5m5 0h5m5 0h5m5 0h5m5 0h4", BROWN)
    circle(50, 57, 19, YELLOW)
    sprout(50, 71, 27)


def barrow():
    tube("M28 78L74 62L98 46M68 64L74 88", 4.5, WOOD)
    cloud(34, 42, 25, 15, SOIL)
    put(fertiliser_sack, 60, 30, 0.5, 14)
    sprout(28, 32, 22, LIME)
    poly("6 44 84 44 70 70 26 70", FOREST, r=4)
    rect(4, 41, 82, 6, GREEN, r=3)
    wheel(26, 78, 12, CHARCOAL)


def dewdrop():
    """A drop about to fall from the tip of a grass blade."""
    path("M20 92C24 56 40 22 80 20C52 32 36 60 32 92Z", GREEN)
    line("M26 90C30 60 44 34 70 24", GREEN.light, 1.4)
    drop(80, 52, 13, WATER)
    drop(36, 52, 6, WATER)
    shine("M73 52Q73 47 76 44", 2.4)


def ladle():
    tube("M58 56L92 18", 7, WOOD)
    path("M10 56H66Q66 86 38 86T10 56Z", WOOD)
    ellipse(38, 56, 28, 9, WOOD, shade=0)
    ellipse(38, 57, 23, 6, WATER, line=0)
    drop(30, 36, 6, WATER)


def water_pail():
    pail(WOOD, IRON)
    line("M36 52L39 78M50 53V80M64 52L61 78", WOOD.deep)
    ellipse(50, 42.5, 25, 5.5, WATER, line=0)
    path("M58 44H72V60a3.5 3.5 0 0 1 -7 0V54q-7 2 -7 -10Z", WATER, line=0)
    drop(86, 66, 5, WATER)


def watering_can():
    tube("M72 44C102 34 100 76 74 78", 5, COPPER.dark)
    tube("M38 76L14 42", 7, COPPER)
    ellipse(12, 38, 11, 6, BRASS, rot=-35)
    tube("M38 38C38 10 74 10 74 38", 4.5, COPPER.dark)
    cylinder(56, 40, 22, 42, COPPER, top=WATER)
    drop(56, 69, 8, SKY)
    drop(4, 60, 3.5, WATER)


def barrel(colour=WOOD):
    with inside(sym("M50 20H76Q88 56 76 86Q64 92 50 92", colour)):
        line("M36 22Q30 56 36 90M50 22V92M64 22Q70 56 64 90", Colour(colour).deep)
        tube("M14 34Q50 46 86 34M14 74Q50 86 86 74", 5, IRON)
    ellipse(50, 20, 26, 8, colour, shade=0)


def tap(x, y):
    tube(f"M{x} {y}h12q5 0 5 7M{x + 9} {y}v-7m-4 0h8", 4, BRASS)
    drop(x + 17, y + 20, 4, WATER)


def rain_barrel():
    tap(78, 58)
    barrel()
    ellipse(50, 20.5, 21, 5, WATER, line=0)
    drop(50, 63, 7, SKY)


def hose_reel():
    """A hose that has tied itself in knots, and still sprays."""
    ring(38, 72, 28, 6, ORANGE, ry=13)
    ring(54, 62, 24, 6, ORANGE, ry=11)
    ring(42, 52, 18, 6, ORANGE, ry=9)
    tube("M58 52Q78 46 80 30", 6, ORANGE)
    poly("74 30 86 30 84 16 76 16", BRASS)
    for x, y in ((70, 8), (80, 4), (90, 8), (96, 16)):
        drop(x, y, 3.2, WATER)


def water_wagon():
    tap(80, 48)
    tube("M16 68L0 58", 4, WOOD)
    rect(38, 12, 20, 10, GOLD)
    with inside(rect(10, 20, 76, 46, BLUE, r=20)):
        tube("M27 18V68M69 18V68", 4, GOLD)
    drop(48, 48, 9, WHITE)
    rect(8, 63, 80, 9, WOOD)
    for x in (27, 69):
        wheel(x, 77, 13, RED)


def dibber():
    with turn(32):
        with inside(sym("M50 22H57L60 56L50 92", WOOD)):
            rect(30, 64, 40, 32, STEEL)
        rect(28, 12, 44, 14, WOOD, r=7)


def sickle():
    """Toothed for cutting corn, with some to show for it."""
    for rot in (-30, -16, -2, 12):
        with at(40, 96, rot):
            tube("M0 0V-60", 2.4, STRAW.dark)
            ellipse(0, -70, 5, 12, GOLD)
    with turn(-18), at(flip=True, origin=(50, 50)):
        path("M44 64V54C80 54 80 10 26 18C66 -12 110 48 52 64Z", SILVER)
        line("M48 57l3 -3l1 4l3 -4l1 4l3 -4l1 4l3 -5", STEEL.dark, 1.3)
        rect(40, 62, 13, 34, WOOD, r=6)
        for y in (70, 77, 84):
            line(f"M40 {y}l13 3", STRAW, 2.2)
        rect(39, 58, 15, 7, IRON)


def hoe():
    tube("M90 10L30 62", 7, WOOD)
    tube("M90 10L77 21", 9, RED)
    tube("M36 57L24 64L28 72", 5.5, IRON)
    poly("14 68 42 66 54 90 18 94", STEEL, r=4)
    shine("M23 88L47 85")


def pitchfork():
    """Three long tines on a long ash shaft, and a forkful of hay."""
    with turn(36):
        tube("M50 36V110", 5, WOOD)
        tube("M34 -2V24Q34 36 50 36Q66 36 66 24V-2M50 -6V36", 3.6, STEEL)
        cloud(50, 2, 24, 10, STRAW, puffs=9)
        line("M34 0l8 -4M52 4l10 -5M44 -6l6 3", STRAW.dark, 1.2)
        rect(46, 34, 8, 10, IRON)


def plough():
    tube("M58 62L92 24", 5, WOOD.dark)
    tube("M20 62Q46 42 66 56", 7, RED)
    tube("M54 72L78 18H88", 5.5, WOOD)
    tube("M72 34L82 36", 3.5, WOOD)
    path("M36 88Q52 78 52 60Q72 56 84 66Q70 74 74 88Z", SILVER)
    wheel(18, 72, 15, IRON)


def tractor():
    rect(20, 22, 6, 24, CHARCOAL)
    cloud(17, 13, 8, 6, WHITE, puffs=5)
    rect(52, 18, 32, 34, GLASS, line=RED.dark)
    rect(47, 12, 42, 8, CREAM, r=4)
    path("M8 52Q8 42 18 42H52V48H88V72H8Z", RED)
    line("M22 51H42M22 57H42", RED.line, 2)
    circle(9, 52, 4.5, YELLOW)
    for x, y, r in ((72, 69, 22), (24, 77, 14)):
        cloud(x, y, r, r, CHARCOAL, puffs=14)
        circle(x, y, r * 0.56, GOLD)
        dot(x, y, r * 0.18, RED)


def beetle(x, y, r, colour=RED, rot=0):
    with at(x, y, rot, r / 10):
        circle(0, -9, 5.5, CHARCOAL)
        circle(0, 0, 10, colour)
        line("M0 -9V10", INK, 1.2)
        dots("-5 -2 5 -2 -4 4.5 4 4.5", 2)


def swatter():
    with turn(35):
        tube("M50 46V96", 5, GOLD)
        rect(30, 4, 40, 46, RED, r=9)
        dots([(38 + n % 4 * 8, 14 + n // 4 * 8.5) for n in range(16)], 2.4, RED.line)


def bug_net():
    tube("M14 92L48 48", 6, WOOD)
    with inside(path("M50 16C94 10 104 60 92 76Q66 62 46 48Z", WHITE)):
        line("M50 60L100 30M60 70L104 46M74 78L104 62M70 10L98 72M60 24L86 76", STEEL, 1.2)
    ellipse(57, 30, 17, 23, SILVER, rot=25, flat=True)
    with at(57, 30, 25):
        ring(0, 0, 17, 4.5, TEAL, ry=23)
    beetle(57, 31, 8, LIME, 30)


def garlic_spray():
    for x, y in ((12, 10), (8, 22), (16, 30), (20, 19)):
        circle(x, y, 2.6, MINT)
    tube("M42 24Q42 34 34 39", 4, WHITE)
    sym("M56 30H62C62 46 78 48 78 64V84Q78 92 70 92H56", LIME, axis=56)
    path("M28 13H64Q74 16 70 26H64V34H48V25H28Z", PURPLE)
    drop(56, 72, 12, WHITE)
    line("M55 58Q46 72 53 83M57 58Q66 72 59 83", LILAC.dark, 1.3)


def pump_sprayer():
    tube("M36 28V10M22 9H50", 5, CHARCOAL)
    tube("M56 76C86 98 94 66 82 56", 4, CHARCOAL)
    tube("M82 58L76 24L84 16", 4.5, BRASS)
    cloud(92, 9, 10, 8, MINT, puffs=6)
    rect(26, 22, 20, 10, BRASS)
    rect(12, 30, 48, 60, GOLD, r=13)
    circle(36, 60, 17, WHITE)
    beetle(36, 62, 9, GREEN)
    line("M25 49L47 71", RED, 3.4)
    ring(36, 60, 16, 3.4, RED, flat=True)


def scarecrow():
    tube("M50 70V96", 6, BROWN)
    for x, y in ((9, 50), (91, 50), (38, 78), (62, 78), (34, 28), (66, 28)):
        star(x, y, 9, STRAW, points=7)
    sym("M50 42H86V57H66L69 77H50", BLUE)
    rect(54, 62, 10, 10, GOLD)
    poly("37 41 63 41 50 56", RED)
    circle(50, 29, 15, CREAM)
    dots("44 29 56 29", 2.2)
    line("M43 36Q50 41 57 36")
    sym("M50 2H58L63 16Q78 17 76 22H50", BROWN)
    line("M39 15H61", RED, 3)


def compost_bin():
    tube("M70 44L84 6", 5, WOOD)
    cloud(48, 48, 34, 17, SOIL, puffs=9)
    sprout(40, 38, 30, LIME)
    crate(FOREST)
    circle(50, 70, 14, CREAM)
    put(apple_core, 50, 71, 0.28)


def well():
    cylinder(50, 64, 32, 18, STONE, ry=10)
    ellipse(50, 64, 25, 6.5, WATER, line=0)
    line("M19 73Q50 92 81 73M34 73V80M58 75V82M46 84V91M70 80V88", STONE.deep)
    tube("M22 64V26M78 64V26M22 38H90V48", 5, WOOD)
    tube("M50 38V48", 2, CREAM)
    poly("41 47 59 47 57 61 43 61", COPPER)
    poly("24 6 76 6 92 30 8 30", BLUE, r=3)
    line("M19 18H81M38 8L35 18M62 8L65 18M50 18V28", BLUE.deep)


def tool_shed():
    sym("M50 12L76 24L84 44V90H50", RED)
    tube("M11 46L22 22L50 8L78 22L89 46", 7, CHARCOAL.light)
    rect(32, 50, 36, 40, RED.dark, line=WHITE)
    line("M33 51L67 89M67 51L33 89", WHITE, 3)
    circle(50, 33, 8, GLASS, line=WHITE)
    put(pitchfork, 86, 66, 0.5, -46)


def ladybird_lodge():
    rect(44, 76, 12, 18, BROWN)
    sym("M50 14L80 40V80H50", WOOD)
    rect(26, 46, 48, 28, SOIL, shade=0)
    for index in range(8):
        x, y = 32.5 + index % 4 * 11.7, 53 + index // 4 * 13.5
        circle(x, y, 5.4, SAND, shade=0)
        dot(x, y, 2.6, SOIL)
    heart(50, 33, 6, SOIL)
    tube("M12 44L50 10L88 44", 8, GREEN)
    beetle(76, 72, 14, rot=-30)
    beetle(26, 22, 8, rot=48)


chain("zuowu_feiliao", [scraps, compost_heap, compost_pail, fertiliser_sack, barrow])
chain("zuowu_shui", [dewdrop, ladle, water_pail, watering_can, rain_barrel, hose_reel, water_wagon])
chain("zuowu_nongju", [dibber, sickle, hoe, pitchfork, plough, tractor])
chain("zuowu_fangchong", [swatter, bug_net, garlic_spray, pump_sprayer, scarecrow])
chain("zuowu_feiliao_chanpin", [compost_bin])
chain("zuowu_shui_chanpin", [well])
chain("zuowu_nongju_chanpin", [tool_shed])
chain("zuowu_fangchong_chanpin", [ladybird_lodge])
