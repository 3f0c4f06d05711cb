"""The artist's kit, what comes out of it, and the gift from the game's makers."""
from kit import *

PAINTS = (RED, GOLD, GREEN, BLUE, PURPLE, ORANGE)


def pencil(x, y, length, rot=0, colour=GOLD, width=8):
    """Stands on (x, y), point up."""
    with at(x, y, rot):
        half, neck = width / 2, width * 1.3 - length
        with inside(poly([(-half, neck), (0, -length), (half, neck)], CREAM, r=0.6, shade=0)):
            dot(0, -length, width * 0.62, Colour(colour).deep)
        rect(-half, neck, width, -neck, colour, r=0.8)


def brush(x, y, length, rot=0, paint=RED, handle=WOOD):
    with at(x, y, rot):
        tube(f"M0 0V{20 - length}", 4.5, handle)
        with inside(drop(0, 11 - length, 5.5, SAND)):
            dot(0, -length, 11, paint)
        rect(-3.2, 15 - length, 6.4, 8, SILVER, r=1)


def splat(x, y, r, colour):
    cloud(x, y, r, r * 0.85, colour, puffs=5, line=0.6)


def paint_pot(x, y, colour):
    rect(x - 6, y - 12, 12, 12, colour, r=3)
    rect(x - 5, y - 16, 10, 4.5, WHITE, r=1.5)


def landscape(x, y, w, h, sky=SKY, horizon=CREAM):
    with inside(rect(x, y, w, h, sky, to=horizon, r=1, shade=0)), at(x, y, scale=(w / 100, h / 100)):
        ellipse(62, 42, 13, 13 * w / h, YELLOW, flat=True)
        path("M0 60V40Q20 18 48 60ZM60 60Q84 34 100 42V60Z", FOREST, flat=True)
        rect(0, 60, 100, 40, WATER, r=0, flat=True)
        path("M0 100V76Q30 74 50 100Z", LIME, flat=True)
        poly("62 82 72 52 72 82", WHITE, r=0, flat=True)
        poly("58 85 82 85 77 92 63 92", RED, r=0, flat=True)


def canvas_scrap():
    poly("16 30 70 20 74 32 80 38 78 50 86 66 66 80 46 78 38 84 24 80", CREAM, r=2)
    poly("86 66 66 80 68 62", SAND)
    line("M24 36L30 74", SAND.deep, 1.4)
    tube("M40 56Q48 34 52 48T66 40", 6, TEAL, flat=True)


def pencil_roll():
    with turn(28):
        for index, x in enumerate((38, 50, 62)):
            pencil(x, 50, 42 + index % 2 * 6, (index - 1) * 8, PAINTS[index], 10)
        rect(30, 36, 40, 54, SAND, r=6)
        line("M60 38V88", SAND.deep)
        tube("M30 62H70", 4, BROWN)
        bow(48, 62, 13, BROWN)


def pencil_pouch():
    for index, x in enumerate((34, 46, 58)):
        pencil(x, 58, 40, 12 + index * 9, PAINTS[index + 1], 10)
    path("M12 48H88Q94 84 76 84H24Q6 84 12 48Z", CORAL)
    dots("26 66 40 75 52 64 66 75 76 64", 3, CREAM)
    rect(10, 45, 80, 7, CREAM)
    line("M16 48.5" + "l2.5 -1.5l2.5 1.5" * 13, BROWN, 1.1)
    rect(12, 49, 6, 13, BRASS)


def pencil_tin():
    poly("20 12 80 12 86 42 14 42", TEAL, r=5)
    ellipse(50, 26, 17, 8, CREAM, shade=0)
    line("M41 28Q46 20 50 26T59 24", RED, 2.4)
    rect(10, 40, 80, 46, STEEL, r=6)
    for index, colour in enumerate(PAINTS):
        pencil(22.5 + index * 11, 78, 36, 0, colour, 9.5)
    rect(9, 72, 82, 15, TEAL, r=5)


def art_box():
    brush(34, 54, 46, -18, BLUE)
    pencil(50, 54, 42, 0, RED)
    brush(64, 54, 46, 20, GOLD)
    block(10, 52, 70, 36, 12, WOOD)
    line("M12 62H78", WOOD.deep)
    rect(40, 57, 10, 11, BRASS)
    splat(24, 76, 7, TEAL)
    splat(64, 77, 5.5, ROSE)


def satchel():
    tube("M18 50C10 -2 90 -2 82 50", 5, BROWN.dark)
    with at(42, 40, -8):
        rect(-16, -18, 32, 30, WHITE)
        line("M-10 -7Q-4 -17 1 -9T10 -11", BLUE, 2)
    brush(64, 56, 42, 10)
    rect(13, 42, 74, 48, BROWN, r=9)
    path("M12 46Q12 40 19 40H81Q88 40 88 46V60Q88 72 50 72T12 60Z", COPPER)
    for _ in mirrored():
        rect(25, 40, 9, 42, BROWN.dark)
        rect(23, 64, 13, 10, GOLD)
    splat(50, 55, 7, TEAL)


def painters_case():
    tube("M38 16V7H62V16", 4.5, BROWN)
    rect(14, 14, 72, 44, BLUE, r=5)
    rect(20, 20, 60, 36, CREAM, shade=0)
    put(palette, 50, 37, 0.44)
    for index, colour in enumerate(PAINTS[:5]):
        paint_pot(22 + index * 14, 67, colour)
    rect(8, 64, 84, 25, BLUE, r=5)
    for _ in mirrored():
        rect(23, 63, 10, 12, GOLD)
        poly("8 78 20 89 8 89", BRASS)


def brush_pot(x, y, scale):
    put(brush_jar, x, y - 40 * scale, scale)


def art_chest():
    brush_pot(30, 40, 0.46)
    paint_pot(56, 38, RED)
    paint_pot(71, 38, GOLD)
    for x in (16, 74):
        rect(x, 86, 10, 9, BROWN)
    rect(12, 40, 76, 49, WOOD)
    rect(8, 37, 84, 7, WOOD.light)
    for y, colour in ((47, CORAL), (60.5, TEAL), (74, GOLD)):
        rect(18, y, 64, 11, colour)
        circle(50, y + 5.5, 2.8, CREAM)


def trolley():
    landscape(46, 6, 36, 32)
    brush_pot(29, 42, 0.48)
    tube("M14 42V84M84 84V30H95", 4.5, STEEL)
    for index, colour in enumerate(PAINTS[:4]):
        paint_pot(27 + index * 14.5, 74, colour)
    for y in (38, 72):
        rect(10, y, 78, 12, RED, r=4)
        line(f"M20 {y + 6}H78", CREAM, 2)
    for x in (22, 76):
        circle(x, 90, 7, CHARCOAL)
        dot(x, 90, 2.8, GOLD)


def cabinet():
    for _ in mirrored():
        rect(22, 88, 9, 9, GOLD)
        poly("22 22 2 16 2 68 22 62", PURPLE)
        with at(12, 42):
            brush(0, 18, 38, 0, ROSE, GOLD)
    sym("M50 4Q66 4 70 14H80V91H50", PURPLE)
    rect(26, 22, 48, 42, PURPLE.line, shade=0)
    for index, colour in enumerate(PAINTS):
        paint_pot(35 + index % 3 * 15, 41 + index // 3 * 22, colour)
    for y in (41, 63):
        rect(23, y, 54, 4, GOLD)
    for x in (26, 52):
        rect(x, 71, 22, 15, LILAC, line=GOLD)
        circle(x + 11, 78, 3, GOLD)
    gem(50, 13, 7, MINT)
    sparkles("8 84 92 6 94 82")


def pencil_stub():
    with turn(-135):
        rect(38, 70, 24, 18, PINK, r=7)
        pencil(50, 70, 62, 0, GOLD, 24)
        line("M46 42V66M54 42V66", GOLD.deep, 1.2, 0.6)
        rect(37, 66, 26, 10, SILVER)


def eraser():
    with turn(-22):
        block(12, 46, 34, 24, 18, PINK)
        block(42, 45, 34, 26, 19, BLUE)
        line("M45 58H73", WHITE, 5)
    dots("22 86 32 90 40 85", 2, PINK.dark)


def sharpener():
    block(14, 42, 46, 38, 30, RED)
    circle(37, 61, 12, RED.line, shade=0)
    dot(37, 61, 5, INK)
    poly("33 39 51 39 69 26 51 26", SILVER)
    dot(51, 32, 2.4, IRON)
    for _ in around(76, 84, 4, -50, 110):
        poly("0 0 -7 -17 0 -21 7 -17", CREAM, line=GOLD.deep)


def crayons():
    for index, x in enumerate((29, 43, 57, 71)):
        with at(x, 52 + index % 2 * 5, (index - 1.5) * 6):
            poly("-4.5 -26 -2 -40 2 -40 4.5 -26", PAINTS[index])
            rect(-6, -27, 12, 34, PAINTS[index])
    path("M19 42Q50 58 81 42V90H19Z", GOLD)
    for r, colour in ((20, RED), (15, GREEN), (10, BLUE)):
        line(f"M{50 - r} 82a{r} {r} 0 0 1 {2 * r} 0", colour, 4.4)


def set_square():
    with turn(-8):
        path("M16 8L92 86H16ZM31 45V72H57Z", MINT)
        line("".join(f"M{x} 85v{-4 - x % 2 * 3}" for x in range(22, 80, 7)), TEAL.deep)
        line("".join(f"M17 {y}h{4 + y % 2 * 3}" for y in range(24, 76, 7)), TEAL.deep)


def compass():
    line("M22 90Q54 100 88 80", BLUE, 2.4)
    tube("M31 54H69", 2.6, BRASS)
    tube("M28 76L23 90", 2, IRON)
    tube("M50 24L28 76M50 24L68 66", 7, STEEL)
    pencil(66, 54, 36, 160, RED, 9)
    rect(46, 4, 8, 16, BRASS)
    circle(50, 24, 10, BRASS)
    circle(50, 24, 3.6, BLUE)


def ink_and_quill():
    with at(42, 62, 32):
        path("M0 -12C-18 -26 -14 -56 4 -72C14 -58 16 -46 12 -38L6 -35L11 -32Q8 -20 0 -12Z", WHITE, to=SKY)
        tube("M0 4Q-2 -30 3 -60", 2, CREAM)
    poly("30 62 52 62 66 72 64 92 18 92 16 72", NAVY, r=5)
    rect(29, 55, 24, 9, BRASS)
    rect(29, 73, 24, 13, CREAM)
    drop(41, 81, 3, NAVY, flat=True)


def brush_jar():
    for x, rot, paint, handle in ((44, -20, RED, TEAL), (56, 22, BLUE, CORAL), (50, 1, GOLD, WOOD)):
        brush(x, 76, 70, rot, paint, handle)
    with inside(rect(28, 48, 44, 42, GLASS, r=9)):
        rect(26, 62, 48, 30, SKY, flat=True, to=PURPLE)
    rect(27, 45, 46, 7, GLASS, r=3.5)
    shine("M35 58V80")


def paint_tubes():
    for x, y, rot, colour in ((24, 54, -20, BLUE), (76, 54, 20, GOLD), (50, 50, 0, RED)):
        with at(x, y, rot):
            rect(-6, -36, 12, 12, colour)
            with inside(sym("M0 -27H6L12 -20L15 34H0", SILVER, axis=0)):
                rect(-20, -10, 40, 28, colour)
            drop(0, 7, 4.5, WHITE, flat=True)
            rect(-15.5, 31, 31, 6, STEEL, r=1)


def palette():
    path("M50 16C84 14 100 40 90 58C84 68 70 58 66 66C64 72 72 80 58 85C26 92 6 72 7 50C8 30 26 17 50 16Z", SAND)
    ellipse(50, 70, 6, 5, BROWN.deep, shade=0)
    for (x, y), colour in zip(((27, 66), (22, 46), (36, 31), (57, 28), (76, 39)), PAINTS):
        splat(x, y, 8.5, colour)
    brush(96, 86, 62, -52, PURPLE, TEAL)


def sketchbook():
    with turn(-8):
        rect(16, 14, 72, 76, TEAL, r=5)
        rect(14, 12, 69, 73, WHITE, r=4)
        for y in range(21, 82, 11):
            tube(f"M21 {y}h-9q-4 2 0 4", 2.4, IRON)
        poly("60 32 73 36 60 40", ORANGE, shade=0)
        with union(YELLOW, shade=0, line=CHARCOAL):
            path("M28 46Q40 54 52 48Q68 46 66 58Q62 70 44 68Q28 64 28 46Z")
            circle(55, 35, 10)
        dot(58, 33, 1.7)
        line("M28 74" + "q4 4 8 0q4 -4 8 0" * 3, BLUE, 2)
    pencil(80, 94, 56, 16, RED)


def watercolours():
    poly("14 12 86 12 90 44 10 44", NAVY, r=5)
    poly("19 17 81 17 84 41 16 41", WHITE, r=3, shade=0)
    for x, colour in ((34, PINK), (50, YELLOW), (66, SKY)):
        cloud(x, 29, 12, 9, colour, flat=True, alpha=0.8, puffs=6)
    rect(7, 43, 86, 43, NAVY, r=6)
    for index, colour in enumerate((*PAINTS, PINK, TEAL)):
        rect(13 + index % 4 * 19.3, 49 + index // 4 * 17, 16, 13.5, colour, r=4, line=WHITE)
    brush(22, 94, 76, 84, TEAL, RED)


def mannequin():
    cylinder(50, 90, 22, 5, BROWN, ry=5)
    tube("M50 54V89", 2, IRON)
    for limb in ("40 28 27 36 17 24", "60 28 73 20 80 6", "45 56 39 71 40 86", "55 56 69 66 64 80"):
        x0, y0, x1, y1, x2, y2 = map(int, limb.split())
        tube(f"M{x0} {y0}L{x1} {y1}L{x2} {y2}", 6.5, SAND)
        circle(x1, y1, 3.4, WOOD)
        ellipse(x2, y2, 5, 4, WOOD)
    circle(50, 46, 5.5, WOOD)
    poly("37 24 63 24 57 44 43 44", SAND, r=5)
    poly("43 48 57 48 61 59 39 59", SAND, r=4)
    ellipse(49, 13, 8, 9.5, SAND)
    ellipse(46, 5, 11, 4.5, RED, rot=-18)


def easel():
    tube("M50 6V88", 5, WOOD.dark)
    tube("M44 10L22 94M56 10L78 94", 6, WOOD)
    rect(15, 16, 70, 50, WHITE)
    landscape(20, 21, 60, 40)
    rect(40, 11, 20, 8, WOOD)
    rect(11, 65, 78, 7, WOOD)
    paint_pot(78, 65, RED)


def masterpiece():
    cloud(50, 16, 20, 11, GOLD, puffs=7)
    rect(6, 16, 88, 70, GOLD, r=4)
    rect(13, 23, 74, 56, GOLD.dark, r=1, shade=0)
    landscape(16, 26, 68, 50, ROSE.mix(LILAC), ORANGE.light)
    for x, y in ((9, 19), (91, 19), (9, 83), (91, 83)):
        flower(x, y, 9, GOLD, 6, GOLD.light)
    gem(50, 15, 6, RED)
    rect(39, 79, 22, 8, CREAM)
    sparkles("24 6 80 5")


def art_parcel():
    brush(58, 44, 42, 22, ROSE, TEAL)
    pencil(38, 44, 34, -14, BLUE)
    block(14, 42, 60, 46, 16, SAND)
    tube("M44 88V42L56 32M14 64H74L86 55", 2.6, RED)
    bow(44, 63, 14, RED)
    splat(26, 78, 6, TEAL)
    splat(62, 52, 5, PURPLE)


def thank_you_gift():
    gift(TEAL, ROSE)
    heart(50, 67, 15, CREAM)
    heart(50, 67, 9, RED)
    heart(12, 24, 6, PINK)
    heart(88, 18, 7, PINK)


chain("sumiaogongjuxiang", [canvas_scrap, pencil_roll, pencil_pouch, pencil_tin, art_box, satchel,
                            painters_case, art_chest, trolley, cabinet], first=62, last=90)
chain("caotu_gongju", [pencil_stub, eraser, sharpener, crayons, set_square, compass, ink_and_quill,
                       brush_jar, paint_tubes, palette, sketchbook, watercolours, mannequin, easel,
                       masterpiece], first=62, last=92)
chain("caotu_he", [art_parcel])
chain("lihelaizi_kaifa", [thank_you_gift])
