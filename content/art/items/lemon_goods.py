"""Drinks, treats, soaps and cosmetics made from lemons."""
from kit import *
from _garnish import LEMON, bubbles, cake_stand, cupcake, icing, lemon, lemon_slice, plate, steam

JUICE = Colour("#fff08a")


def wedge():
    with turn(-20):
        path("M10 40H90A40 36 0 0 1 10 40Z", LEMON)
        path("M16 40H84A34 30 0 0 1 16 40Z", "#fffbe6", flat=True)
        for _ in around(50, 41, 4, 114, 132):
            poly("0 -3 -10 -26 10 -26", GOLD.mix(LEMON), r=4, flat=True)


def round_slice():
    leaf(68, 30, 26, 40)
    lemon_slice(50, 54, 34)


def squeezer():
    ring(84, 68, 8, 5, TEAL)
    with inside(sym("M50 56H82Q82 86 66 88H50", GLASS)):
        rect(10, 68, 80, 24, JUICE, flat=True)
    ellipse(50, 56, 36, 8, TEAL)
    sym("M50 30Q64 38 67 56Q60 60 50 60", TEAL.light)
    line("M47 38L42 57M53 38L58 57", TEAL.deep)
    with at(52, 36, 10):
        sym("M0 -26Q4 -26 5 -22Q22 -18 23 0Q12 5 0 5", LEMON, axis=0)


def lemon_tea():
    plate(84, 40)
    ring(79, 60, 10, 5, WHITE)
    sym("M50 46H80Q80 84 50 84", WHITE)
    ellipse(50, 46, 30, 8, WHITE, shade=0)
    ellipse(50, 46.5, 26, 5.5, COPPER, flat=True)
    line("M26 63Q50 74 74 63", TEAL, 4)
    lemon_slice(24, 42, 14)
    steam(54, 34)


def straw(data):
    tube(data, 4, RED)


def ice(x, y, rot):
    with at(x, y, rot):
        rect(-6, -6, 12, 12, WHITE, alpha=0.85, line=0)


def lemonade():
    straw("M54 40L60 10L76 6")
    with inside(poly("27 28 73 28 67 92 33 92", GLASS, r=4)):
        rect(20, 39, 60, 48, JUICE, flat=True, to=LEMON)
        ice(44, 50, 15)
        ice(56, 64, -20)
    lemon_slice(28, 29, 14)
    shine("M36 60L38 82")


def fizz():
    for x, y, rot, colour in ((32, 52, -10, LIME), (64, 54, 8, JUICE)):
        with at(x, y, rot, (0.85, 1), origin=(50, 50)):
            bottle(colour, RED)
            lemon_slice(50, 68, 13)
    bubbles([(86, 16), (48, 10), (90, 30)], 5)


def pitcher():
    tube("M70 28C102 22 96 68 74 70", 6.5, GLASS)
    leaf(52, 22, 20, -20)
    leaf(52, 22, 18, 40, LIME)
    with inside(path("M14 16Q44 24 72 17Q66 32 72 44C86 70 78 92 64 92H32C14 90 12 66 26 42Q28 28 14 16Z",
                     GLASS)):
        rect(8, 36, 80, 60, JUICE, flat=True, to=LEMON)
        lemon_slice(38, 72, 12)
        lemon_slice(60, 58, 12)
        ice(42, 45, 20)
    shine("M25 70Q24 58 30 50")


def fountain():
    sym("M50 22H54V82H50", GOLD)
    for _ in mirrored():
        tube("M66 28Q74 32 74 50M77 50Q86 54 86 72", 4.5, JUICE)
    for y, rx in ((72, 44), (49, 30), (27, 18)):
        sym(f"M50 {y}H{50 + rx}Q{46 + rx} {y + rx * 0.42} 50 {y + rx * 0.42}", TEAL)
        ellipse(50, y, rx, rx * 0.16, JUICE, line=GOLD.dark)
        rect(46.5, y - 11, 7, 12, GOLD)
    sym("M50 88H58L70 96H50", GOLD)
    lemon(50, 12, 10)
    for x in (26, 74):
        lemon_slice(x, 79, 8)
    sparkles("12 26 88 18")


def lemon_drop():
    with turn(-25):
        for _ in mirrored():
            poly("68 50 92 32 88 50 92 68", LIME)
        ellipse(50, 50, 25, 19, LEMON)
        line("M44 34Q36 50 44 66M58 34Q50 50 58 66", WHITE, 3.4)


def biscuit():
    cloud(50, 54, 37, 34, STRAW.dark, puffs=12)
    cloud(50, 48, 37, 34, SAND, puffs=12)
    heart(50, 47, 15, LEMON)
    for _ in around(50, 48, 8):
        dot(0, -24, 1.6, BROWN)


def lolly():
    with turn(22):
        rect(45, 66, 10, 28, SAND, r=5)
        with inside(path("M30 70V26Q30 6 52 6Q52 16 60 16Q60 26 70 26V70Z", LEMON)):
            rect(26, 52, 48, 20, LIME, flat=True)
            line("M28 51H72", WHITE, 5)
        shine("M38 24V42", 3.4)


def curd():
    rect(22, 32, 56, 58, GOLD.mix(LEMON), r=13)
    with inside(path("M28 14H72L84 40l-12 -3l-10 5l-12 -4l-12 4l-10 -5l-12 3Z", WHITE)):
        line("M36 10L30 44M50 10V44M64 10L70 44M14 20H86M10 34H90", BLUE, 5, 0.55)
    tube("M24 28H76", 3, WOOD)
    ellipse(50, 65, 19, 15, WHITE, shade=0)
    lemon(50, 65, 10)


def lemon_cupcake():
    lemon_slice(66, 24, 15)
    leaf(46, 26, 20, -45)
    cupcake(SKY, JUICE)


def cheesecake():
    plate(78, 46)
    with inside(poly("12 52 88 42 88 74 12 80", CREAM, r=2)):
        line("M8 78L92 71", WOOD, 11)
        line("M8 54L92 44", LEMON, 9)
    path("M12 52L62 24Q82 28 88 42Z", LEMON)
    lemon_slice(70, 24, 12)
    cloud(60, 35, 11, 7, WHITE, puffs=6)


def drizzle_loaf():
    rect(2, 76, 96, 10, WOOD, r=5)
    block(14, 46, 50, 32, 28, STRAW, top=WHITE)
    rect(18, 52, 42, 23, JUICE, r=4, line=0)
    path("M13 45H64L87 28V40q-3 9 -6 2q-3 16 -8 6q-4 16 -9 4q-6 10 -12 0q-7 6 -14 0q-6 12 -12 0q-8 4 -13 -1Z",
         WHITE)
    dots("28 66 40 62 50 69", 1.2, BROWN)
    for x, y in ((64, 26), (50, 31), (36, 35)):
        lemon_slice(x, y, 10)


def meringue_pie():
    poly("8 62 92 62 82 86 18 86", TEAL, r=5)
    cloud(50, 59, 48, 17, STRAW, puffs=16)
    ellipse(50, 56, 39, 12, LEMON)
    cloud(50, 47, 31, 13, WHITE, puffs=9)
    cloud(50, 37, 20, 9, WHITE, puffs=7)
    path("M39 33Q48 27 48 18Q62 24 60 33Q50 37 39 33Z", WHITE)
    line("M27 48q5 5 10 3M45 53q6 2 11 0M64 51q6 0 9 -5M38 40q6 3 11 2M52 24q4 3 4 7", COPPER, 2.4)
    lemon_slice(78, 76, 12)


def celebration_cake():
    cake_stand(TEAL, 45)
    for y, rx, colour in ((56, 37, WHITE), (32, 25, LEMON)):
        cylinder(50, y, rx, 19, colour, ry=rx * 0.24)
        with at(50, y, scale=(1, 0.75)):
            icing(0, 0, rx, LEMON if colour == WHITE else WHITE, rx // 5)
    for x, y in ((25, 75), (50, 78), (75, 75)):
        lemon_slice(x, y, 7.5)
    for rot in (-70, 70):
        leaf(50, 26, 25, rot)
    lemon(50, 19, 11)
    sparkles("12 28 88 22")


def soap_sliver():
    ellipse(50, 62, 36, 13, JUICE, rot=-14)
    bubbles([(64, 40), (46, 42)], 8)


def soap_bar(colour=LEMON):
    rect(12, 44, 76, 36, Colour(colour).dark, r=14)
    rect(12, 34, 76, 36, colour, r=14)
    with at(50, 52, scale=(1, 0.62)):
        lemon_slice(0, 0, 19)


def lemon_soap():
    soap_bar()
    bubbles([(78, 30), (62, 22), (18, 76)], 9)


def ribboned_soaps():
    for y, colour in ((70, MINT), (52, WHITE), (34, LEMON)):
        rect(16, y, 68, 19, colour, r=7)
    rect(45, 33, 10, 56, TEAL, r=1)
    bow(50, 29, 22, TEAL)


def fizzers():
    for x, y, colour in ((50, 34, PINK), (31, 58, LEMON), (69, 58, LIME)):
        circle(x, y, 19, colour)
        line(f"M{x - 18} {y - 3}q18 8 36 -4", WHITE, 3)
    sym("M50 68H92Q84 88 50 88", WHITE)
    bubbles([(82, 26), (18, 28), (74, 12)], 6)


def hand_wash():
    tube("M50 30V12", 5, SILVER)
    tube("M60 10H32L28 16", 6, TEAL)
    rect(40, 24, 20, 10, TEAL)
    sym("M50 32H60Q76 36 76 56V82Q76 92 66 92H50", LEMON)
    ellipse(50, 64, 18, 17, WHITE, shade=0)
    lemon(50, 65, 10)
    leaf(54, 58, 10, 20)
    bubbles([(20, 30), (14, 44)], 6)


def duck():
    poly("74 32 92 38 74 46", ORANGE, r=3)
    path("M12 46Q30 58 52 52Q82 48 80 68Q76 86 44 86Q14 82 12 46Z", GOLD)
    circle(60, 36, 18, GOLD)
    dot(66, 32, 3.2)
    line("M32 64Q42 78 56 66", GOLD.deep, 3)


def bubble_bath():
    cloud(44, 16, 20, 12, WHITE, puffs=7)
    sym("M44 22H53V36C86 46 80 90 60 90H44", MINT, axis=44)
    rect(32, 22, 24, 7, GOLD)
    lemon_slice(42, 63, 16)
    put(duck, 76, 76, 0.5)
    bubbles([(78, 26), (14, 32), (86, 42)], 7)


def hamper():
    tube("M16 58C10 -8 90 -8 84 58", 5, STRAW)
    put(hand_wash, 38, 38, 0.56, -6)
    circle(68, 48, 14, SKY)
    line("M68 48c4 -2 5 5 0 6c-9 0 -8 -13 1 -13q7 1 8 8", BLUE.dark, 1.8)
    basket()
    put(soap_bar, 56, 56, 0.34, -8)
    bow(26, 66, 15, TEAL)


def bathtub():
    tube("M86 52V18C86 6 68 6 68 18", 4.5, GOLD)
    path("M59 25Q68 10 77 25Z", GOLD)
    cloud(46, 48, 38, 15, WHITE, puffs=10)
    put(duck, 36, 31, 0.36)
    for _ in mirrored():
        tube("M72 80Q74 90 82 90", 6, GOLD)
    sym("M50 54H92Q92 84 66 84H50", LEMON)
    rect(3, 50, 94, 8, WHITE, r=4)
    lemon_slice(50, 70, 10)
    bubbles([(12, 28), (22, 12), (50, 10)], 6)
    sparkles("96 34")


def lemon_oil():
    rect(43, 8, 14, 22, CHARCOAL, r=7)
    rect(30, 40, 40, 50, COPPER, r=11)
    rect(39, 28, 22, 14, GOLD)
    rect(34, 55, 32, 25, CREAM, shade=0)
    drop(50, 71, 6.5, LEMON)


def lip_balm():
    rect(64, 54, 22, 36, LIME, r=5)
    path("M31 44V24Q32 12 40 14L51 22V44Z", JUICE)
    rect(28, 40, 26, 14, SILVER)
    rect(25, 52, 32, 38, LIME, r=4)
    lemon_slice(41, 71, 11)


def hand_cream():
    with turn(28):
        rect(38, 76, 24, 16, TEAL, r=4)
        with inside(poly("26 12 74 12 63 78 37 78", WHITE, r=3)):
            cloud(50, 80, 30, 18, LEMON, puffs=10)
        rect(25, 8, 50, 8, TEAL, r=1.5)
        leaf(54, 34, 14, 20)
        lemon(50, 40, 11)


def nail_polish():
    for x, y, scale, colour in ((72, 54, 0.8, LIME), (38, 50, 1, LEMON)):
        with at(x, y, scale=scale, origin=(50, 50)):
            poly("44 6 56 6 59 46 41 46", CHARCOAL, r=3)
            rect(40, 43, 20, 8, GOLD)
            poly("34 50 66 50 75 90 25 90", GLASS, r=9)
            poly("37 55 63 55 69 85 31 85", colour, r=7, line=0)
            shine("M39 62L36 76")


def face_cream():
    ellipse(72, 36, 20, 22, GOLD, rot=20)
    ellipse(72, 36, 13, 15, GOLD.light, rot=20, shade=0)
    cylinder(46, 54, 32, 26, MINT, top=GOLD)
    path("M19 54Q22 42 38 40Q48 36 48 26Q62 34 60 42Q72 46 73 54Q46 68 19 54Z", WHITE)
    lemon(46, 77, 8.5)


def compact():
    circle(48, 36, 30, GOLD)
    circle(48, 36, 23, GLASS, to=SKY, shade=0)
    shine("M35 38L50 22M42 46L58 29", 3)
    cylinder(48, 71, 36, 7, GOLD, ry=13)
    ellipse(48, 71, 27, 8.5, SKIN, shade=0)
    cloud(78, 78, 17, 12, PINK, puffs=9)
    bow(78, 75, 8, LEMON)


def perfume():
    tube("M54 22Q72 16 78 30", 3, GOLD)
    poly("82 46 76 64 90 64", GOLD)
    ellipse(82, 38, 11, 12, TEAL)
    rect(36, 17, 18, 20, GOLD)
    with inside(poly("28 34 62 34 78 58 62 92 28 92 12 58", JUICE, to=GOLD, r=4)):
        line("M28 34L32 58L28 92M62 34L58 58L62 92M12 58H78", WHITE, 1.5, 0.8)
    lemon_slice(45, 62, 13)
    gem(45, 11, 8, LIME)
    sparkles("16 18")


def vanity_case():
    rect(16, 10, 68, 46, TEAL, r=10)
    ellipse(50, 30, 24, 15, GLASS, line=GOLD)
    shine("M40 32L50 22")
    put(lip_balm, 28, 46, 0.4)
    put(perfume, 72, 44, 0.42)
    put(lemon_oil, 50, 50, 0.32)
    rect(10, 56, 80, 34, TEAL, r=7)
    rect(8, 54, 84, 7, GOLD)
    lemon_slice(50, 73, 11)


def dressing_table():
    for _ in mirrored():
        tube("M80 74Q88 82 81 96", 5.5, GOLD)
    ellipse(50, 31, 25, 27, GOLD)
    ellipse(50, 31, 19, 21, GLASS, to=SKY, shade=0)
    shine("M39 32L52 18M44 40L58 25", 3)
    for rot in (-80, 80):
        leaf(50, 6, 19, rot)
    lemon(50, 5, 7)
    put(perfume, 19, 46, 0.3)
    put(nail_polish, 82, 47, 0.28)
    sym("M50 62H88V82H68Q62 74 50 74", CREAM)
    rect(6, 58, 88, 7, LEMON)
    for x in (23, 77):
        circle(x, 73, 3.2, TEAL)
    sparkles("10 16 90 14")


chain("ningmengrou", [wedge, round_slice, squeezer, lemon_tea, lemonade, fizz, pitcher, fountain], 58, 90)
chain("ningmeng_shiwu", [lemon_drop, biscuit, lolly, curd, lemon_cupcake, cheesecake, drizzle_loaf,
                         meringue_pie, celebration_cake], first=60, last=90)
chain("ningmeng_feizao", [soap_sliver, lemon_soap, ribboned_soaps, fizzers, hand_wash, bubble_bath, hamper,
                          bathtub], first=58, last=90)
chain("ningmeng_huazhuangpin", [lemon_oil, lip_balm, hand_cream, nail_polish, face_cream, compact, perfume,
                                vanity_case, dressing_table], first=62, last=92)
