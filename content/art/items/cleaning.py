"""Cleaning tools, soaps, and the cleaning kit that gives them."""
from _cleaning import *


def dust_cloth():
    with inside(path("M14 40Q40 36 60 20Q72 44 90 58Q64 66 42 86Q32 58 14 40Z", CORAL)):
        line("M28 30Q46 56 54 84M46 20Q58 48 74 72M16 56Q48 48 72 32M28 72Q56 60 84 46",
             CREAM, 4, 0.75)
    path("M42 86Q40 70 30 60Q46 66 58 73Z", CORAL.light)


def wet_sponge():
    sponge()
    bubbles([(76, 14), (62, 14)], 6)


def scrubbing_brush():
    with turn(-14):
        poly("18 54 82 54 87 76 13 76", CREAM, r=2)
        line("M25 60L22 74M35 60L33 74M45 60V74M55 60V74M65 60L67 74M75 60L78 74", SAND.deep, 1.6)
        tube("M32 44C32 22 68 22 68 44", 8, TEAL)
        rect(12, 42, 76, 16, WOOD, r=8)
    bubbles([(86, 76), (74, 82)], 6)


def dustpan():
    with turn(24):
        rect(43, 2, 14, 40, RED, r=7)
        dot(50, 10, 2.6, RED.line)
        poly("24 36 76 36 86 86 14 86", RED, r=6)
        poly("30 48 70 48 78 84 22 84", RED.dark, r=3, flat=True)
        cloud(50, 68, 15, 8, STONE)
        rect(12, 81, 76, 7, CHARCOAL)


def squeegee():
    with turn(30):
        rect(12, 12, 76, 9, CHARCOAL)
        sym("M50 18H86V27Q58 28 56 48H50", SILVER)
        rect(43, 44, 14, 48, BLUE, r=7)
        line("M46 60H54M46 67H54M46 74H54", BLUE.light, 1.8)
    drop(84, 70, 5, WATER)
    drop(72, 82, 3.6, WATER)


def carpet_sweeper():
    tube("M46 54L76 4", 6, WOOD)
    tube("M70 14L77 3", 8.5, FOREST)
    rect(20, 78, 52, 10, STRAW)
    line("M32 82V87M39 82V87M46 82V87M53 82V87M60 82V87", STRAW.deep, 1.4)
    path("M8 80Q8 60 26 60H66Q84 60 84 80Z", FOREST)
    tube("M26 68Q28 50 47 52Q66 52 66 68", 3.5, BRASS)
    tube("M8 79H84", 4, BRASS)
    castor(20, 84, 8)
    castor(72, 84, 8)


def vacuum():
    tube("M62 56C70 14 36 0 29 28", 7, IRON)
    line("M61 33l6 -1M55 19l4 -4M42 15v-5", IRON.line, 1.3)
    tube("M29 28L18 80", 5.5, SILVER)
    path("M3 90Q4 78 18 78Q32 78 34 90Z", ROSE)
    path("M40 84C36 58 52 48 68 48C88 48 96 66 94 84Z", ROSE)
    shine("M48 66Q51 57 60 54")
    rect(38, 78, 57, 7, WHITE, r=3.5)
    castor(49, 87, 5)
    circle(76, 77, 14, WHITE)
    circle(76, 77, 7, ROSE)


def pressure_washer():
    tube("M62 40V16H86V40", 5, CHARCOAL)
    tube("M58 76C34 96 40 66 44 54", 4, CHARCOAL)
    rect(55, 32, 38, 52, ORANGE, r=10)
    circle(74, 49, 9, WHITE)
    line("M74 49L78 44", RED, 2)
    line("M64 65H84", ORANGE.deep, 2)
    castor(84, 82, 10)
    castor(60, 86, 6)
    path("M24 34L0 26Q0 10 16 6Z", SKY.light, line=SKY.dark)
    line("M18 27L6 21M19 23L13 12", WHITE, 2)
    tube("M24 32L40 48", 4, SILVER)
    tube("M36 44L46 53L42 62", 8, ORANGE)


def street_sweeper():
    rect(30, 15, 12, 10, ORANGE, r=5)
    rect(50, 30, 46, 44, WHITE, r=10)
    drop(74, 52, 8, WATER)
    path("M14 74V50L22 26Q23 23 28 23H54V74Z", TEAL)
    path("M21 49L27 30H47V49Z", GLASS)
    shine("M30 44L35 35")
    rect(11, 68, 86, 8, IRON, r=3)
    circle(17, 59, 4, YELLOW)
    castor(46, 79, 11)
    castor(80, 79, 11)
    poly("9 78 25 78 33 91 0 91", GOLD)
    line("M11 82L7 90M17 82V90M23 82L27 90", GOLD.deep, 1.4)
    rect(7, 75, 20, 5, RED)
    sparkles("10 22 72 16 90 18")


def soap():
    with turn(-12):
        rect(14, 42, 72, 34, PINK.dark, r=14)
        rect(14, 34, 72, 32, PINK, r=14)
        ring(50, 50, 20, 1.8, PINK.deep, ry=8, flat=True, alpha=0.6)
    bubbles([(74, 24), (58, 20), (22, 32)], 8)


def hand_soap():
    tube("M50 36V18M58 16H34L30 22", 6, WHITE)
    rect(41, 30, 18, 10, WHITE)
    rect(26, 38, 48, 52, MINT, r=16)
    flower(50, 65, 13, WHITE)
    shine("M33 52V62")
    drop(28, 36, 3.6, MINT)


def washing_up_liquid():
    put(squeezy_bottle, 50, 50, 1, 10)
    bubbles([(80, 20), (84, 38), (26, 24)], 7)


def spray_cleaner():
    spray()
    bubbles([(10, 12), (12, 27), (2, 22)], 4.5)


def soap_flakes():
    foam(50, 24, 28, 13)
    with inside(block(18, 30, 54, 60, 16, TEAL)):
        for _ in around(45, 60, 10):
            poly("0 0 -7 -44 7 -44", MINT, r=0, flat=True)
    circle(45, 60, 18, CORAL)
    poly("40 49 45 52 50 49 58 55 55 60 52 58 52 71 38 71 38 58 35 60 32 55", WHITE, r=1)
    foam(62, 22, 18, 9)
    bubbles([(20, 14), (86, 8)], 5)


def laundry_jug():
    rect(26, 8, 22, 16, PINK, r=4)
    tube("M52 28C84 20 82 44 78 60", 9, BLUE)
    path("M24 22H50C58 30 56 48 68 52Q84 54 84 68V82Q84 92 74 92H24Q14 92 14 82V48Q14 32 24 22Z", BLUE)
    ellipse(47, 69, 25, 17, WHITE)
    leaf(47, 72, 21, -78)
    leaf(47, 72, 21, 78)
    flower(47, 68, 12, PINK)
    shine("M21 48Q22 38 27 31")


def sparkle_elixir():
    gem(50, 13, 12, SKY)
    rect(42, 24, 16, 16, GLASS)
    with inside(poly("38 36 62 36 84 56 72 88 28 88 16 56", GLASS, r=5)):
        path("M14 54Q32 46 50 54T86 52V92H14Z", PURPLE, to=ROSE, line=0)
    rect(37, 22, 26, 7, GOLD, r=3)
    rect(25, 86, 50, 7, GOLD, r=3)
    star(50, 68, 16, WHITE, points=4, inner=0.36, line=0, shade=0)
    shine("M25 55L37 43")
    bubbles([(16, 32), (26, 18), (88, 76)], 6)
    sparkles("82 28 10 78")


def bucket_handle():
    with turn(14):
        tube("M22 70Q12 74 14 64C16 14 84 14 86 64Q88 74 78 70", 5, STEEL)
        rect(34, 20, 32, 14, RED, r=7)


def dented_pail():
    with turn(-10):
        ellipse(50, 36, 28, 8, STEEL.deep, shade=0)
        path("M22 36Q50 50 78 36L76 52L70 60L73 68L71 80Q50 90 29 80Z", STEEL)
        line("M26 56Q46 66 69 59", STEEL.deep, 1.6)
        tube("M22 37Q50 50 78 37", 4.5, STEEL)
        blob("32 66 44 66 48 78 34 80", COPPER, flat=True)
        ellipse(58, 73, 4, 3, STEEL.line, flat=True)


def suds():
    put(sponge, 64, 33, 0.42, -18)
    foam(44, 42, 25, 12)


def sudsy_bucket():
    bucket(BLUE, suds)
    path("M36 48Q46 54 56 50Q56 58 51 59Q50 70 44 68Q40 66 41 58Q34 56 36 48Z", WHITE, line=SKY.deep)
    bubbles([(14, 26), (88, 26), (40, 25)], 6)


def cleaning_caddy():
    tube("M38 60V28H62V60", 6, BLUE.dark)
    put(duster, 76, 36, 0.56, 14)
    put(spray, 25, 42, 0.6)
    put(squeezy_bottle, 52, 50, 0.44)
    poly("8 58 92 58 86 90 14 90", BLUE, r=6)
    rect(5, 55, 90, 8, SKY, r=4)
    bubbles([(48, 77), (62, 72), (35, 74)], 7)


def wash_tub():
    with at(64, 36, 14):
        rect(-17, -30, 34, 56, WOOD)
        rect(-11, -18, 22, 40, SILVER, r=1, shade=0)
        line("M-9 -12H9M-9 -6H9M-9 0H9M-9 6H9", IRON, 1.8)
    put(squeezy_bottle, 28, 32, 0.46, -14, colour=LIME)
    foam(50, 50, 42, 13)
    with inside(path("M8 54Q50 66 92 54L84 86Q50 96 16 86Z", WOOD)):
        line("M24 56L29 92M41 58L43 94M59 58L57 94M76 56L71 92", WOOD.deep, 1.4)
        tube("M6 62Q50 75 94 62M10 79Q50 91 90 79", 4.5, BLUE)
    bubbles([(10, 32), (44, 12), (92, 32)], 6)


def wringer_bucket():
    put(mop, 30, 30, 0.66, 168)
    tube("M72 36L90 10", 4.5, SILVER)
    tube("M86 16L91 8", 7, RED)
    poly("50 30 84 30 80 56 54 56", BLUE, r=4)
    line("M60 37V48M67 37V48M74 37V48", BLUE.line, 2)
    foam(32, 50, 18, 8)
    poly("14 52 86 52 80 85 20 85", GOLD, r=6)
    rect(11, 50, 78, 7, GOLD, r=3.5)
    drop(50, 73, 7, WATER)
    castor(28, 87)
    castor(72, 87)


def trolley():
    put(broom, 84, 32, 0.58, 186)
    put(spray, 24, 27, 0.4)
    put(squeezy_bottle, 43, 28, 0.38, colour=ROSE)
    put(sponge, 60, 38, 0.26, 14)
    rect(12, 46, 54, 36, BLUE.deep, shade=0)
    for y, colour in ((71, WHITE), (63, PINK), (55, MINT)):
        rect(18, y, 42, 8, colour, r=4)
    path("M68 46H95L92 76Q80 84 69 76Z", CREAM)
    tube("M11 82V32Q11 28 4 28M67 46V82", 4, SILVER)
    rect(8, 43, 89, 7, BLUE)
    rect(8, 79, 84, 7, BLUE)
    castor(20, 89)
    castor(80, 89)


def broom_cupboard():
    path("M20 16Q50 -4 80 16V92H20Z", BLUE)
    rect(25, 19, 50, 66, NAVY.dark, shade=0, line=0.6)
    for _ in mirrored():
        poly("22 18 4 24 4 88 22 86", SKY)
        poly("17 28 9 30 9 50 17 49", SKY.light, line=0.6, shade=0)
        dot(9, 59, 2.2, GOLD.dark)
    put(broom, 37, 53, 0.56)
    put(spray, 57, 35, 0.3)
    put(squeezy_bottle, 69, 36, 0.27)
    rect(48, 48, 27, 4, CREAM, r=1)
    put(bucket, 62, 70, 0.36, colour=RED)
    rect(16, 85, 68, 8, BLUE)
    heart(50, 12, 4.5, GOLD)


def wonder_washer():
    foam(36, 18, 22, 10)
    put(squeezy_bottle, 68, 11, 0.28, colour=ROSE)
    for _ in mirrored():
        rect(20, 87, 12, 8, GOLD)
    rect(14, 22, 72, 68, WHITE, r=9)
    path("M14 37V31Q14 22 23 22H77Q86 22 86 31V37Z", BLUE)
    circle(74, 30, 4.2, GOLD)
    dots("24 30 32 30 40 30", 2.2, YELLOW)
    circle(50, 63, 23, GOLD)
    with inside(circle(50, 63, 17, GLASS, shade=0)):
        path("M30 62Q40 52 50 62T70 60V84H30Z", WATER, line=0)
        tube("M53 57L50 68L43 70", 6, RED)
    shine("M38 58Q40 52 46 50")
    bubbles([(8, 38), (12, 10), (93, 52)], 6)
    sparkles("90 14 6 72")


chain("dasao_gongju", [
    dust_cloth, wet_sponge, scrubbing_brush, dustpan, turned(duster, 38), squeegee,
    turned(broom, 38), turned(mop, 26), carpet_sweeper, vacuum,
    pressure_washer, street_sweeper], first=66)
chain("qingjieji", [soap, hand_soap, washing_up_liquid, spray_cleaner, soap_flakes, laundry_jug,
                    sparkle_elixir], first=62)
chain("dasao_gongjuxiang", [
    bucket_handle, dented_pail, bucket, sudsy_bucket, cleaning_caddy, wash_tub, wringer_bucket,
    trolley, broom_cupboard, wonder_washer], first=60, last=90)
