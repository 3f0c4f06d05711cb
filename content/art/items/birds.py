"""Birds and their cages."""
from kit import *
from _garnish import eye


def bars(x, top, bottom, half_width, colour, count=3, width=2.4):
    """The domed wires of a cage."""
    shoulder = top + half_width
    for index in range(count):
        reach = half_width * (index + 0.5) / (count - 0.5)
        tube(f"M{x - reach} {bottom}V{shoulder}Q{x - reach} {top + 2} {x} {top}"
             f"Q{x + reach} {top + 2} {x + reach} {shoulder}V{bottom}", width, colour)


def twig_perch():
    cylinder(50, 82, 22, 7, BROWN, top=SAND)
    tube("M50 82Q46 56 51 36", 7, BROWN)
    tube("M16 32Q50 42 84 30", 6, BROWN)
    leaf(76, 32, 22, 15)
    leaf(22, 34, 18, -150, LIME)


def wicker_cage():
    ring(50, 13, 6, 3, STRAW)
    bars(50, 20, 82, 28, STRAW, width=3.6)
    tube("M22 48Q50 54 78 48", 4, WOOD)
    rect(18, 76, 64, 14, WOOD, r=5)
    line("M24 87l4 -8" + "m4 8l4 -8" * 6, WOOD.deep)


def brass_cage():
    ring(50, 7, 5.5, 3, BRASS)
    path("M22 80V44Q22 16 50 15Q78 16 78 44V80Z", TEAL.light, flat=True, alpha=0.7)
    bars(50, 14, 80, 29, BRASS)
    tube("M38 40V66H62V40", 2, RED)
    put(songbird, 50, 55, 0.42, back=GOLD, breast=YELLOW)
    sym("M50 12Q70 13 76 31Q62 36 50 36", TEAL)
    sym("M50 77H82V84L74 88L78 95H68L64 89H50", BRASS)


def aviary():
    for x, top, half_width in ((18, 38, 14), (82, 38, 14), (50, 14, 23)):
        rect(x - half_width, top + 14, 2 * half_width, 70 - top, SKY.light, flat=True)
        bars(x, top, 84, half_width, GOLD, count=2)
        circle(x, top - 6, 3.5, GOLD)
        edge = top + half_width
        sym(f"M{x} {top - 5}C{x + 4} {top + 3} {x + half_width + 4} {top} {x + half_width + 2} {edge}H{x}",
            ROSE, axis=x)
        tube(f"M{x - half_width - 1} {edge}h{2 * half_width + 2}", 3.5, GOLD)
    put(songbird, 50, 66, 0.46, back=BLUE, breast=WHITE)
    rect(0, 82, 100, 11, GOLD, r=4)
    for x in (18, 50, 82):
        gem(x, 88, 4.5, TEAL)
    sparkles("12 18 88 16")


def feather():
    with turn(38):
        path("M50 76C28 66 30 50 32 44L40 47L33 37C36 20 44 10 52 4C66 20 70 36 68 50L60 55L67 58"
             "Q62 72 50 76Z", SKY, to=WHITE)
        tube("M50 94Q48 50 52 18", 2.6, CREAM)


def nest():
    path("M14 68Q50 80 86 68Q84 92 50 92T14 68Z", WOOD)
    tube("M10 68Q44 84 88 70M20 82Q56 86 90 64", 3, STRAW)


def speckled_egg():
    sym("M50 14C66 14 76 42 76 56Q76 82 50 82", MINT.mix(SKY))
    dots("56 28 64 46 48 48 36 58 58 62", 2.4, TEAL.deep, 0.7)
    shine("M34 42Q36 30 43 24")
    nest()


def hatchling():
    for _ in mirrored():
        ellipse(78, 52, 11, 6, YELLOW, rot=-40)
    circle(50, 48, 26, YELLOW)
    path("M20 60l10 8l10 -8l10 9l10 -9l10 8l10 -8Q82 92 50 92T20 60Z", MINT.mix(SKY))
    with at(46, 26, -14):
        path("M-20 3Q-16 -16 0 -16T20 3l-8 -4l-6 6l-6 -6l-7 6l-6 -6Z", MINT.mix(SKY))
    eye(40, 44, 3)
    eye(60, 44, 3)
    poly("44 50 56 50 50 58", ORANGE)


def songbird(back=BROWN, breast=CREAM, tail_lift=0):
    tube("M46 74V87h6M58 74V87h6", 2.2, ORANGE.dark)
    with at(30, 58, tail_lift):
        poly("6 -6 -26 -12 -24 2 6 10", Colour(back).dark, r=3)
    poly("78 32 93 38 78 43", GOLD)
    with inside(path("M22 54Q40 50 46 34C52 14 82 16 82 42C86 70 66 80 50 79Q28 76 22 54Z", back)):
        ellipse(74, 62, 23, 27, breast, line=0)
    path("M58 50C60 70 36 72 24 56Q44 40 58 50Z", Colour(back).dark)
    line("M34 58L48 55M39 63L50 60", Colour(back).light, 1.6)
    eye(69, 34, 3)


def sparrow():
    songbird(WOOD, CREAM)
    path("M53 27Q64 16 77 27Q64 24 53 32Z", BROWN.dark, flat=True)
    dots("78 88 86 85 90 90", 1.8, STRAW.dark)


def robin():
    tube("M8 90Q50 84 92 90", 6, BROWN)
    leaf(18, 88, 18, -30)
    put(songbird, 50, 48, flip=True, back=BROWN, breast=CORAL.mix(RED), tail_lift=40)


def bluebird():
    path("M52 50C52 24 62 10 74 4Q80 30 66 52Z", BLUE.dark)
    poly("34 60 2 66 14 73 8 88 40 72", BLUE.dark, r=2)
    poly("86 42 99 47 86 52", GOLD)
    with inside(path("M26 66Q50 54 60 42C70 26 92 34 88 54C82 80 46 84 26 66Z", BLUE)):
        ellipse(72, 74, 30, 16, ORANGE.light, rot=-28, line=0)
    path("M60 56C56 28 34 14 10 14Q10 26 20 29Q16 38 28 42Q26 51 38 52Q42 66 60 56Z", SKY)
    line("M22 28L44 40M30 42L48 48", BLUE.dark)
    eye(78, 44, 3)
    flower(94, 60, 7, PINK)


def owl():
    tube("M8 88Q50 82 92 88", 7, BROWN)
    leaf(86, 86, 18, 20)
    sym("M50 16Q62 15 66 17L80 6Q82 20 78 28C88 60 76 85 50 85", BROWN)
    ellipse(50, 64, 19, 19, SAND, line=0)
    line("M39 62q3 4 6 0m4 0q3 4 6 0m3 0q2 4 5 0M43 71q3 4 6 0m3 0q3 4 6 0", BROWN)
    for _ in mirrored():
        path("M76 44C90 56 84 76 72 80Q64 58 76 44Z", BROWN.dark)
        circle(63, 35, 13.5, CREAM)
        ellipse(59, 85, 5.5, 3.5, GOLD)
    for x in (37, 63):
        dot(x, 35, 8.5, GOLD)
        eye(x, 35, 5.5)
    poly("45 41 55 41 50 53", ORANGE)


def parrot():
    leaf(44, 60, 46, -150, BLUE, 0.16)
    leaf(46, 60, 42, -166, RED, 0.16)
    tube("M22 74H86", 6, BROWN)
    leaf(80, 73, 20, 30)
    path("M34 66C34 46 42 36 44 22C48 0 78 2 76 26C80 52 64 74 46 72Z", RED)
    with inside(path("M50 32C70 40 56 68 22 76C24 56 34 34 50 32Z", BLUE)):
        circle(52, 34, 27, GREEN, line=0.5)
        circle(52, 32, 18, GOLD, line=0.5)
    ellipse(66, 21, 8, 9, WHITE, line=0)
    path("M72 15C88 12 92 30 82 39Q81 30 72 30Z", CREAM)
    eye(66, 19, 2.8)
    ellipse(58, 73, 5.5, 3.5, IRON)


def swan():
    ellipse(50, 82, 48, 11, WATER)
    poly("82 16 98 27 80 26", ORANGE)
    with union(WHITE):
        path("M6 46Q30 62 62 60C72 52 54 36 60 18C66 2 86 8 84 22Q80 28 73 25C70 36 92 54 85 72"
             "Q80 84 46 84Q12 82 6 46Z")
    path("M62 68C62 44 38 42 18 28Q14 40 22 46Q16 54 26 60Q26 82 62 74Z", WHITE)
    line("M24 46L44 56M28 60L46 65", STEEL)
    path("M76 16L84 16V24Z", CHARCOAL, flat=True)
    eye(76, 17, 2)
    flower(18, 84, 9, PINK, 7)


def peacock():
    for radius, count, colour in ((50, 9, FOREST), (35, 6, TEAL)):
        for _ in around(50, 62, count, -radius * 2.1, radius * 4.2):
            ellipse(0, -radius * 0.62, 9.5, radius * 0.4, colour)
            ellipse(0, 8 - radius, 5, 6, GOLD, flat=True)
            dot(0, 8.6 - radius, 3.2, NAVY)
    tube("M45 84V95h-4M55 84V95h4", 2.2, GOLD.dark)
    for _ in around(50, 42, 3, -25, 50):
        tube("M0 0V-13", 1.2, BLUE)
        circle(0, -13, 2, SKY)
    sym("M50 36C62 36 59 50 56 55C68 70 66 88 50 88", BLUE)
    for x in (46, 54):
        dot(x, 44, 2.8, WHITE)
        dot(x, 44, 1.6)
    poly("46.5 48 53.5 48 50 55", GOLD)
    sparkles("6 14 94 12")


chain("niao_long", [twig_perch, wicker_cage, brass_cage, aviary], last=92)
chain("Birds", [feather, speckled_egg, hatchling, sparrow, robin, bluebird, owl, parrot, swan, peacock],
      first=62, last=92)
