"""The fortress mystery: the desk and laboratory where the case is worked out."""
from kit import *


def writing(x, y, width, rows, step=7, colour=STEEL):
    for row in range(rows):
        line(f"M{x} {y + row * step}h{width * (0.6 if row == rows - 1 else 1)}", colour, 2.2)


def weight(colour=BRASS):
    rect(44, 30, 12, 18, colour)
    ellipse(50, 28, 13, 9, colour)
    sym("M50 44Q74 44 74 54V82Q74 90 50 90", colour)
    line("M28 56Q50 63 72 56", colour.deep)
    shine("M34 65V80")


def weight_set():
    for x, scale in ((24, 0.76), (57, 0.56), (81, 0.38)):
        with at(x, 76, scale=scale, origin=(50, 90)):
            weight(GOLD)
    rect(2, 72, 92, 16, BROWN, r=4)


def dial(x, y, r, frame):
    circle(x, y, r, frame)
    circle(x, y, r * 0.76, WHITE, shade=0, line=0.6)
    for _ in around(x, y, 8):
        line(f"M0 {-r * 0.5}V{-r * 0.62}", IRON, 1.6)
    line(f"M{x} {y}l{r * 0.35} {-r * 0.35}", RED, 2.8)
    dot(x, y, 2.6)


def spring_scale():
    ring(50, 12, 7, 4, STEEL)
    tube("M50 62V76C66 78 62 94 50 94Q40 94 39 84", 5, STEEL)
    dial(50, 42, 25, COPPER)


def letter_scale():
    with at(50, 20, -6):
        rect(-21, -14, 42, 26, CREAM)
        line("M-19 -12L0 2L19 -12", CREAM.deep)
        circle(0, 2, 4, RED)
    rect(45, 34, 10, 14, STEEL)
    rect(18, 31, 64, 6, GOLD, r=3)
    poly("30 44 70 44 80 92 20 92", TEAL, r=7)
    dial(50, 68, 19, GOLD)


def balance():
    sym("M50 18H53V72Q56 82 70 84V92H50", GOLD)
    tube("M19 30L81 22", 5, GOLD)
    for x, y in ((19, 30), (81, 22)):
        line(f"M{x - 14} {y + 32}L{x} {y}L{x + 14} {y + 32}", GOLD.deep, 2)
        gem(x, y + 26, 8, RED if x < 50 else SKY)
        path(f"M{x - 16} {y + 32}h32q-3 11 -16 11t-16 -11Z", GOLD)
    circle(50, 24, 7, TEAL)
    sparkles("32 10 84 82")


def pencil():
    """A flat carpenter's pencil, whittled to a chisel point and chewed at the other end."""
    with turn(40):
        path("M37 30L41 25L45 30L50 24L55 30L59 25L63 30V66H37Z", RED)
        rect(46, 30, 8, 36, RED.light, r=1, shade=0, line=0)
        poly("37 66 63 66 57 84 43 84", SAND)
        line("M44 70L47 82M56 70L53 82", SAND.dark, 1.2)
        rect(45, 82, 10, 7, CHARCOAL, r=2)
        line("M40 36H60", RED.deep, 1.2, 0.6)


def nib(colour):
    sym("M50 66H55Q56 72 60 79Q53 88 50 100", colour)
    line("M50 81V96", colour.line, 1.2)
    dot(50, 80, 1.8, colour.line)


def dip_pen():
    with turn(42):
        nib(SILVER)
        sym("M50 0Q54 0 57 46Q55 58 57 68H50", WOOD)
        rect(42, 62, 16, 6, IRON)


def quill():
    with at(38, 64, 28):
        path("M0 -8C-18 -24 -14 -34 -7 -36L-13 -40Q-12 -58 4 -68Q18 -48 8 -34L14 -35Q12 -18 0 -8Z",
             WHITE, to=SKY)
        tube("M0 4L1 -44", 2, CREAM)
    poly("26 66 50 66 60 74 60 92 16 92 16 74", NAVY, r=5)
    rect(27, 60, 22, 8, BRASS)
    rect(27, 76, 22, 11, CREAM, shade=0, line=0)


def fountain_pen():
    with turn(42):
        nib(GOLD)
        rect(43, 54, 14, 15, CHARCOAL)
        rect(39.5, -4, 21, 62, FOREST, r=9)
        rect(38.5, 32, 23, 7, GOLD)
        tube("M54 4V24", 3.5, GOLD)
    sparkle(22, 24)


def typewriter():
    rect(28, 10, 44, 36, WHITE)
    writing(35, 18, 30, 3)
    rect(6, 39, 88, 7, GOLD, r=3)
    rect(14, 36, 72, 13, CHARCOAL, r=5)
    poly("20 46 80 46 92 90 8 90", TEAL, r=7)
    path("M34 47Q50 66 66 47Z", CHARCOAL, shade=0)
    poly("21 62 79 62 84 86 16 86", TEAL.deep, r=3, flat=True)
    dots([(28 + 9 * key, 67) for key in range(6)], 3, CREAM)
    dots([(23.5 + 9 * key, 75) for key in range(7)], 3, CREAM)
    line("M34 82H66", CREAM, 3.5)
    sparkles("12 22 88 22")


def glassware(half, level, liquid):
    with inside(sym(half, GLASS, shade=0)):
        rect(0, level, 100, 100, liquid, flat=True, to=liquid.dark)
        line(f"M0 {level}H100", liquid.light, 2.4)
        dots([(47, level + 9), (54, level + 16), (48, level + 22)], 2.2, liquid.light)


def dropper():
    with turn(38):
        glassware("M50 34H57V68L53 84H50", 54, ROSE)
        sym("M50 6C64 6 62 20 58 34H50", RED)
        rect(38, 32, 24, 7, CHARCOAL, r=3)
    drop(25, 92, 5, ROSE)


def test_tube(liquid=LIME):
    glassware("M50 14H61V78Q61 90 50 90", 42, liquid)
    rect(35, 10, 30, 7, GLASS, r=3.5)
    shine("M43 24V38")


def beaker():
    tube("M54 70L72 10", 4, SILVER)
    glassware("M50 26H80L75 34V82Q75 90 67 90H50", 52, WATER)
    line("M62 44H72M66 54H72M62 64H72M66 74H72", NAVY, 2)
    shine("M32 38V78")


def flask(liquid=PURPLE):
    glassware("M50 26H59V46L79 80Q83 91 72 91H50", 58, liquid)
    rect(37, 23, 26, 7, GLASS, r=3.5)
    for x, y, r in ((46, 14, 5), (59, 7, 3.5)):
        circle(x, y, r, liquid.light)
    shine("M40 58L30 78")


def tube_rack():
    for x, liquid in ((28, RED), (50, GOLD), (72, TEAL)):
        put(test_tube, x, 48, 0.76, liquid=liquid)
    for _ in mirrored():
        rect(8, 40, 8, 46, WOOD)
    rect(6, 36, 88, 8, WOOD)
    rect(4, 79, 92, 10, WOOD)


def round_flask(liquid=ORANGE):
    glassware("M50 12H59V36C86 44 84 90 50 90", 58, liquid)
    rect(38, 9, 24, 8, GLASS, r=3)
    shine("M30 62Q30 50 39 45")


def burner():
    tube("M30 54L20 92M70 54L80 92", 4.5, IRON)
    put(round_flask, 50, 27, 0.72)
    tube("M26 53H74", 5, IRON)
    flame(50, 70, 6)
    sym("M50 77Q66 77 67 92H50", BRASS)


def microscope():
    tube("M52 32C88 36 86 76 58 84", 11, NAVY)
    with at(46, 34, 22):
        rect(-6, -32, 12, 14, CHARCOAL)
        rect(-5, 12, 10, 13, SILVER)
        rect(-10, -21, 20, 36, GOLD, r=4)
    rect(18, 66, 50, 6, CHARCOAL)
    rect(26, 62, 20, 4, MINT, r=1)
    rect(18, 82, 66, 11, NAVY, r=5)
    circle(75, 54, 7, GOLD)


def still():
    rect(4, 86, 92, 8, BROWN)
    put(flask, 76, 68, 0.48, liquid=LIME)
    tube("M30 26C30 2 76 4 76 20C94 22 92 30 72 30C60 34 92 34 86 40Q76 42 76 56", 4.5, COPPER)
    tube("M16 64L11 86M44 64L49 86", 4, GOLD)
    put(round_flask, 30, 42, 0.7, liquid=ROSE)
    tube("M13 65H47", 4, GOLD)
    flame(30, 80, 5.5)
    sparkles("8 20 56 44")


def scrap():
    with turn(-10):
        poly("22 22 78 22 78 58 68 66 62 60 52 76 42 70 32 80 22 74", CREAM)
        writing(31, 35, 38, 3, 10, BROWN)


def pocket_pad():
    with turn(8):
        rect(26, 20, 52, 68, RED, r=4)
        rect(24, 18, 51, 66, YELLOW.light, r=4)
        writing(32, 40, 34, 4, 10)
        for x in (33, 44, 55, 66):
            tube(f"M{x} 13V25", 4, IRON)


def book(colour):
    rect(24, 16, 57, 74, colour.dark, r=5)
    rect(24, 16, 54, 70, CREAM, r=3, shade=0, line=0.6)
    rect(19, 10, 57, 71, colour, r=5)
    rect(17, 10, 11, 80, colour.dark, r=4)


def notebook():
    book(BLUE)
    rect(35, 24, 32, 20, WHITE, shade=0)
    writing(40, 31, 22, 2)
    put(pencil, 72, 68, 0.6, rot=-20)


def journal():
    with turn(-8):
        poly("38 80 50 80 50 100 44 94 38 100", RED)
        book(BROWN)
        leaf(44, 38, 22, 50, SAND)
        tube("M17 50L78 46M17 54L78 60", 3.5, SAND)
        circle(58, 52, 6, BRASS)


def diary():
    book(PURPLE)
    poly("62 10 76 10 76 24", GOLD)
    poly("62 81 76 81 76 67", GOLD)
    rect(52, 39, 31, 13, GOLD)
    ring(52, 41, 8, 4, SILVER)
    heart(52, 54, 15, GOLD)
    dot(52, 53, 2.8)
    line("M52 54V60", INK, 2.4)


def casebook():
    rect(3, 28, 94, 56, FOREST, r=5)
    for _ in mirrored():
        path("M50 28Q30 16 8 24V76Q30 70 50 80Z", CREAM)
    writing(58, 36, 26, 4, 9, BROWN)
    ring(26, 43, 9, 3, BLUE)
    line("M33 50L41 58", BLUE, 4)
    line("M15 64H32", RED, 2.4)
    poly("47 76 55 76 55 94 51 90 47 94", RED)


def chronicle():
    with at(50, 50, scale=(1.2, 1), origin=(50, 50)):
        book(WINE)
        rect(32, 15, 39, 61, GOLD, r=3, shade=0, line=0)
        rect(34.5, 18, 34, 55, WINE.dark, flat=True)
        tube("M18 24H27M18 48H27M18 72H27", 4, GOLD)
    poly("37 66 40 42 36 40 36 28 43 28 43 33 48 33 48 28 56 28 56 33 61 33 61 28 68 28 68 40 "
         "64 42 67 66", GOLD, r=0.5)
    path("M47 66V56Q52 48 57 56V66Z", WINE.deep, flat=True)
    sparkles("90 14 6 40 92 62")


def paper_clip():
    with turn(35):
        tube("M56 36V66A6 6 0 0 1 44 66V24A11 11 0 0 1 66 24V70A16 16 0 0 1 34 70V36", 4.5, SILVER)


def bulldog_clip(colour=RED):
    poly("20 50 80 50 86 84 14 84", colour, r=5)
    tube("M36 78L44 44C28 14 72 14 56 44L64 78", 4.5, SILVER)
    tube("M16 82H32M68 82H84", 7, colour.dark)


def portrait(x, y, colour):
    with inside(rect(x, y, 30, 28, colour, r=1, shade=0, line=0.5)):
        dot(x + 15, y + 12, 6.5, CHARCOAL)
        dot(x + 15, y + 31, 12, CHARCOAL)
        line(f"M{x + 6} {y + 8}h18", CHARCOAL, 2.4)


def clipping():
    with turn(-6):
        poly("16 16 84 16 84 62 54 62 54 86 16 86", MARBLE)
        line("M25 26H75", CHARCOAL, 6)
        portrait(21, 36, STEEL)
        writing(57, 39, 21, 3)
        writing(22, 72, 26, 2)


def photo(colour=SKY):
    rect(31, 30, 38, 44, WHITE)
    portrait(35, 34, colour)


def photos():
    for x, rot, colour in ((34, -20, PINK), (66, 18, MINT), (50, 0, GOLD)):
        put(photo, x, 54, 1.15, rot, colour=colour)
    put(bulldog_clip, 50, 25, 0.3)


def clipboard():
    rect(18, 14, 64, 78, WOOD, r=6)
    rect(25, 23, 50, 62, WHITE, shade=0)
    for y in (40, 56, 72):
        line(f"M31 {y}l4 4l7 -9", GREEN, 3.2)
        line(f"M49 {y}H68", STEEL, 3)
    ring(50, 12, 5, 3.5, SILVER)
    rect(35, 15, 30, 12, SILVER, r=4)


def folder():
    poly("8 20 36 20 42 28 86 28 86 84 8 84", STRAW.dark, r=4)
    with turn(-7):
        rect(18, 22, 46, 46, WHITE)
        writing(25, 30, 26, 2)
    put(photo, 68, 34, 0.8, 12)
    poly("15 44 94 44 86 86 8 86", STRAW, r=4)
    circle(50, 65, 11, RED)
    star(50, 65, 7, RED.light, flat=True)


def archive_box():
    for x, rot, colour in ((20, -10, TEAL), (38, 0, RED), (56, 10, GOLD)):
        with at(x + 12, 50, rot):
            rect(-11, -34, 22, 44, colour)
            rect(-6, -28, 12, 14, WHITE, shade=0, line=0.5)
    rect(12, 48, 76, 42, SAND, r=4)
    rect(9, 44, 82, 12, SAND.dark)
    rect(36, 64, 28, 17, WHITE, shade=0)
    writing(41, 70, 18, 2, 6)


def filing_cabinet():
    block(20, 18, 48, 76, 18, TEAL)
    put(photo, 36, 22, 0.55, -14)
    rect(42, 14, 20, 20, STRAW)
    for x, y in ((16, 27), (24, 51), (24, 72)):
        rect(x, y, 42 if x < 20 else 40, 19, TEAL.light)
        rect(x + 12, y + 6, 16, 6, GOLD)


def clue_board():
    tube("M28 70L20 96M72 70L80 96", 6, BROWN)
    rect(4, 10, 92, 68, BROWN, r=5)
    rect(10, 16, 80, 56, STRAW, shade=0)
    put(photo, 26, 35, 0.62, -8)
    put(photo, 74, 38, 0.62, 8, colour=PINK)
    put(scrap, 49, 60, 0.42)
    line("M25 24L49 52L75 27ZM49 52L82 64", RED, 2.4)
    for x, y in ((25, 24), (49, 52), (75, 27), (82, 64)):
        circle(x, y, 3.2, RED)
    sparkles("6 10 94 76")


chain("baolei_bier_pingheng", [weight, weight_set, spring_scale, letter_scale, balance], first=60)
chain("baolei_xiezuo_shishi", [pencil, dip_pen, quill, fountain_pen, typewriter], first=62)
chain("baolei_kexue_gongju", [dropper, test_tube, beaker, flask, tube_rack, burner, microscope, still])
chain("baolei_koudai_bijiben", [scrap, pocket_pad, notebook, journal, diary, casebook, chronicle],
      first=60)
chain("baolei_jianji", [paper_clip, bulldog_clip, clipping, photos, clipboard, folder, archive_box,
                        filing_cabinet, clue_board], first=62)
