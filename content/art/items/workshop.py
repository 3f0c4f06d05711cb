"""Repair tools, screws, paint, and the repair toolbox that gives them."""
from _garden import wheel
from _workshop import *


def tape_measure():
    rect(50, 66, 44, 12, YELLOW, r=1)
    line("M66 67v6M72 67v4M78 67v6M84 67v4", INK, 1.3)
    rect(91, 64, 5, 19, SILVER, r=1.5)
    rect(38, 18, 16, 10, CHARCOAL)
    path("M8 52A28 28 0 0 1 64 52V74Q64 80 58 80H16Q8 80 8 72Z", ORANGE)
    circle(36, 53, 18, CHARCOAL)
    circle(36, 53, 10, YELLOW)


def wood_plane():
    tube("M78 54Q70 38 82 28", 11, BROWN)
    tube("M48 54L62 20", 10, SILVER)
    rect(18, 42, 8, 14, BROWN)
    circle(22, 41, 8, BROWN)
    with inside(rect(10, 52, 80, 26, WOOD, r=5)):
        line("M16 60H34M62 68H84M22 69H38", WOOD.deep, 1.4, 0.7)
    circle(49, 63, 4.5, BRASS)
    rect(8, 75, 84, 6, SILVER)
    tube("M42 50C28 32 32 14 43 18C51 22 45 32 39 27", 5, CREAM)


def drill():
    tube("M2 31H22", 4.5, SILVER)
    line("M6 33l3 -4M12 33l3 -4", IRON, 1.3)
    poly("18 25 34 21 34 41 18 37", CHARCOAL, r=3)
    rect(47, 44, 10, 12, RED)
    poly("56 40 78 40 82 78 61 78", CHARCOAL, r=4)
    rect(31, 15, 60, 31, TEAL, r=12)
    line("M72 25V36M78 25V36M84 26V35", TEAL.line, 2)
    rect(41, 26, 23, 9, YELLOW, r=4)
    rect(48, 74, 42, 16, TEAL, r=5)
    dots("57 82 64 82 71 82", 2, YELLOW)


def circular_saw():
    teeth = [polar(46, 58, r, step * 22.5 + lead)
             for step in range(16) for r, lead in ((34, 0), (27, 5))]
    poly(teeth, SILVER, r=0.3)
    tube("M46 26C56 2 94 14 84 54", 8, CHARCOAL)
    path("M9 58A37 37 0 0 1 83 58Z", BLUE)
    shine("M20 46Q26 32 40 29")
    rect(3, 57, 92, 6, STEEL)
    circle(46, 56, 13, GOLD)
    nut(46, 56, 6.5, SILVER)


def chainsaw():
    with turn(22):
        for x in range(0, 50, 8):
            poly([(x, 46), (x + 1, 39), (x + 7, 46)], IRON, r=0.4)
            poly([(x, 64), (x + 6, 71), (x + 7, 64)], IRON, r=0.4)
        rect(-8, 44, 70, 22, IRON, r=11)
        rect(-4, 48, 64, 14, SILVER, r=7)
        tube("M80 42Q104 44 102 68H80", 6.5, CHARCOAL)
        rect(48, 36, 40, 38, RED, r=9)
        circle(72, 57, 10, CREAM)
        line("M67 54H77M67 60H77", IRON, 2)
        tube("M55 68V30Q55 20 68 22L72 35", 5.5, CHARCOAL)


def cement_mixer():
    tube("M24 90L46 58L72 84M30 80H70", 5.5, BLUE)
    with at(48, 42, -48):
        sym("M0 -38H16L29 -8V12Q27 28 0 30", ORANGE, axis=0)
        rect(-31, -8, 62, 9, CHARCOAL, r=4)
        ellipse(0, -38, 17, 7, ORANGE.dark, shade=0)
        ellipse(0, -38, 12.5, 4, STONE, flat=True)
    rect(72, 50, 20, 20, BLUE, r=5)
    for _ in around(52, 52, 2, 45, 90):
        tube("M0 -11V11", 2.6, SILVER)
    ring(52, 52, 12, 3.6, SILVER)
    wheel(72, 83, 11, GOLD)
    path("M0 92Q12 68 30 92Z", STONE)
    sparkles("84 16 10 52")


def nut_and_bolt():
    put(hex_bolt, 42, 46, 1, 28)
    nut(68, 70, 19)


def handful():
    put(screw, 26, 44, 0.72, -24, colour=COPPER)
    put(screw, 76, 44, 0.72, 26, colour=BRASS)
    put(hex_bolt, 50, 42, 0.8)
    nut(34, 74, 15, SILVER)
    nut(64, 76, 16)


def jar_of_screws():
    with inside(rect(20, 22, 60, 68, GLASS, r=13)):
        put(screw, 36, 52, 0.5, -20, colour=BRASS)
        put(hex_bolt, 62, 50, 0.5, 22)
        put(screw, 52, 72, 0.5, 76, colour=COPPER)
        nut(33, 79, 9, STEEL)
        nut(68, 80, 9)
    shine("M26 38V58", 3, 0.9)
    rect(23, 11, 54, 14, RED, r=4)
    line("M33 15V21M44 15V21M56 15V21M67 15V21", RED.deep, 1.6)


def fixings_case():
    tube("M36 22V12H64V22", 5.5, CHARCOAL)
    rect(5, 21, 90, 68, ORANGE, r=8)
    for x in (11, 38, 65):
        for y in (27, 56):
            rect(x, y, 24, 26, CHARCOAL, r=4, shade=0, line=0.6)
    put(screw, 23, 40, 0.29, 30)
    put(hex_bolt, 77, 40, 0.29, -30, colour=SILVER)
    put(screw, 50, 69, 0.29, -30, colour=GOLD)
    nut(50, 40, 10, GOLD)
    nut(23, 69, 10, COPPER)
    nut(77, 69, 10, SILVER)
    sparkles("12 11 90 12")


def paint_tube():
    with turn(-130):
        rect(43, 14, 14, 12, SILVER)
        with inside(sym("M50 24H58L65 32L70 84H50", WHITE)):
            rect(26, 44, 48, 24, RED, r=0, line=0.6)
        rect(29, 82, 42, 7, SILVER, r=1.5)
    tube("M21 75Q12 84 24 86T42 86", 8, RED)


def paint_tin(paint=BLUE):
    with inside(cylinder(50, 28, 30, 52, SILVER)):
        path("M18 50Q50 66 82 50V74Q50 90 18 74Z", CREAM, line=0.6, shade=0)
        drop(58, 72, 6, paint)
    path("M23 28A27 8 0 0 1 77 28Q77 34 62 37V44Q58 50 54 44V39H45V56Q40 63 35 56V37Q23 34 23 28Z",
         paint)
    shine("M34 27Q40 24 50 24")
    tube("M19 38C6 -4 94 -4 81 38", 3, STEEL)


def decorators_set():
    put(paint_tin, 72, 58, 0.72, paint=ROSE)
    put(paint_tin, 42, 68, 0.6, paint=GOLD)
    with at(28, 46, -14):
        tube("M24 -26H31V-10H0V6", 3.6, STEEL)
        rect(-5, 4, 10, 38, RED, r=5)
        rect(-24, -37, 50, 20, TEAL, r=7)
    sparkles("86 16")


def hinge():
    with turn(-24):
        rect(8, 24, 22, 52, BRASS, r=2)
        path("M34 33L76 45Q84 36 96 50Q84 64 76 55L34 67Z", BRASS)
        rect(27, 26, 11, 48, STEEL, r=4)
        line("M28 42H37M28 58H37", STEEL.line, 1.4)
        dots("17 34 17 66 50 50 66 50 84 50", 2.8, BRASS.line)


def lid(colour=STEEL):
    tube("M36 36V24H64V36", 6, CHARCOAL)
    poly("20 33 80 33 91 45 91 55 9 55 9 45", colour, r=4)


def latches(colour=SILVER):
    for _ in mirrored():
        rect(22, 48, 10, 17, colour)
        dot(27, 60, 1.6, colour.line)


def loose_lid():
    with turn(-16):
        lid()
        latches(BRASS)


def empty_tin():
    block(12, 46, 62, 34, 24, STEEL)
    poly("20 44 33 34 86 34 73 44", IRON.deep, flat=True)
    rect(37, 48, 12, 12, BRASS)
    dots("18 74 68 74 18 53 68 53", 1.6, STEEL.line)


def red_toolbox():
    rect(11, 52, 78, 34, RED, r=4)
    lid(RED)
    latches()
    put(spanner, 50, 73, 0.36, 90)


def handy_toolbox():
    poly("14 56 18 24 82 24 86 56", RED.deep, r=5)
    put(screwdriver, 24, 42, 0.58, 166)
    put(spanner, 76, 40, 0.6, 16)
    put(hammer, 49, 38, 0.7, -4)
    rect(10, 56, 80, 33, RED, r=4)
    rect(7, 53, 86, 8, CHARCOAL, r=3)
    rect(42, 56, 16, 16, SILVER)
    line("M16 80H84", RED.deep, 1.6)


def folding_toolbox():
    tube("M38 62V16H62V62", 4.5, SILVER)
    put(pliers, 17, 30, 0.44, -12)
    put(screwdriver, 86, 28, 0.44, 192)
    put(spanner, 72, 28, 0.44, 4)
    put(hammer, 50, 48, 0.5)
    rect(20, 66, 60, 24, RED, r=4)
    for _ in mirrored():
        rect(12, 53, 29, 14, RED.mix(RED.dark))
        rect(2, 39, 29, 14, RED)
        tube("M14 46L34 76M25 46L44 76", 2.6, SILVER)
    rect(38, 12, 24, 8, CHARCOAL, r=4)


def drawers(x, y, w, count, height):
    for index in range(count):
        top = y + index * (height + 2.5)
        rect(x, top, w, height, RED.mix(CORAL, 0.4), r=2, line=0.7)
        tube(f"M{x + w * 0.28} {top + height / 2}h{w * 0.44}", 3, SILVER)


def tool_chest():
    rect(14, 10, 72, 32, RED, r=5)
    rect(19, 15, 62, 26, CHARCOAL, flat=True)
    put(spanner, 50, 23, 0.54, 90)
    put(screwdriver, 50, 34, 0.52, -90)
    rect(10, 41, 80, 49, RED.dark, r=4)
    drawers(15, 46, 70, 3, 11.5)


def rolling_cabinet():
    put(drill, 36, 17, 0.44)
    put(paint_tin, 70, 21, 0.36)
    tube("M84 44H94V60H84", 3.5, SILVER)
    for x in (24, 72):
        wheel(x, 89, 7.5)
    rect(12, 37, 72, 48, RED.dark, r=4)
    drawers(17, 44, 36, 3, 10.5)
    rect(57, 44, 22, 36.5, RED, line=0.7)
    nut(68, 60, 7, GOLD)
    rect(8, 34, 80, 7, CHARCOAL)


def workbench():
    rect(10, 6, 80, 50, SAND, r=4)
    for y in range(13, 54, 9):
        dots([(x, y) for x in range(18, 88, 9)], 0.9, SAND.deep)
    put(hammer, 25, 30, 0.42)
    put(spanner, 46, 30, 0.42)
    put(pliers, 62, 30, 0.4)
    put(screwdriver, 79, 30, 0.42, 180)
    rect(10, 60, 8, 33, WOOD.dark)
    rect(14, 80, 40, 5, WOOD.dark)
    put(paint_tin, 34, 72, 0.24)
    rect(50, 60, 41, 33, RED.dark)
    drawers(54, 66, 33, 2, 10)
    rect(3, 54, 94, 9, WOOD)


def repair_van():
    tube("M26 16H92M26 25H92", 3, WOOD)
    tube("M34 16V25M47 16V25M60 16V25M73 16V25M86 16V25", 2.4, WOOD)
    with inside(path("M4 78V60Q4 54 14 52L24 33Q26 29 32 29H88Q96 29 96 38V78Z", CREAM)):
        rect(0, 58, 100, 24, RED, flat=True)
    path("M21 52L29 36H44V52Z", GLASS)
    circle(70, 49, 16, RED)
    put(spanner, 70, 49, 0.29, 45)
    put(hammer, 70, 49, 0.27, -45)
    ellipse(7, 60, 3.5, 4.5, YELLOW)
    rect(1, 73, 98, 7, SILVER, r=3.5)
    wheel(26, 79, 12, WHITE)
    wheel(76, 79, 12, WHITE)
    sparkles("10 26")


chain("Tools", [
    turned(screwdriver), turned(spanner), turned(pliers, 34), turned(hammer, 30), tape_measure,
    turned(saw, -30), wood_plane, drill, circular_saw, chainsaw, cement_mixer], first=68, last=90)
chain("luosi", [turned(screw, 32), nut_and_bolt, handful, jar_of_screws, fixings_case], first=54)
chain("Paint", [paint_tube, turned(paintbrush, 36), paint_tin, decorators_set], first=64)
chain("gongju_hezi", [
    hinge, loose_lid, empty_tin, red_toolbox, handy_toolbox, folding_toolbox, tool_chest,
    rolling_cabinet, workbench, repair_van], first=58, last=90)
