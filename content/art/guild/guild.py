from kit import *

# The guild's pictures: 21 emblems a guild may take, the six badges they sit on, the club icon, the chat's
# notice bubbles and the four emoticons.


# ---- Emblems, each one bold shape that reads on any badge

def fish():
    path("M14 50C30 26 62 26 76 48C62 72 30 74 14 50Z", SKY)
    poly("74 48 94 30 90 50 94 70", SKY.dark, r=3)
    circle(30, 46, 4.5, WHITE)
    dot(30, 46, 2.2, INK)
    line("M46 38C52 46 52 56 46 62", SKY.deep, 2.4)


def sun():
    for _ in around(50, 50, 10):
        poly("50 6 57 24 43 24", ORANGE, r=2)
    circle(50, 50, 26, YELLOW)
    shine("M34 42C38 32 46 28 54 28")


def oak():
    rect(43, 58, 14, 34, WOOD, r=3)
    cloud(50, 40, 34, 28, GREEN)
    cloud(38, 34, 14, 12, GREEN.light, puffs=5, line=0.6)


def sailboat():
    path("M12 66H88L76 84H24Z", WOOD)
    tube("M50 66V10", 3.5, BROWN)
    poly("54 12 84 58 54 58", WHITE)
    poly("46 20 46 58 22 58", CORAL)
    path("M6 90C20 84 34 96 50 90C66 84 80 96 94 90", WATER, line=0.8)


def anchor():
    tube("M50 22V84", 7, STEEL)
    tube("M32 36H68", 6, STEEL)
    tube("M16 60C18 80 36 88 50 88C64 88 82 80 84 60", 7, STEEL)
    ring(50, 16, 8, 5, STEEL)
    poly("10 64 22 54 24 68", STEEL, r=1)
    poly("90 64 78 54 76 68", STEEL, r=1)


def starburst():
    star(50, 52, 42, GOLD)
    star(50, 52, 18, YELLOW, line=0.6)
    sparkles("18 18 84 20 86 84")


def heart_shape():
    heart(50, 54, 40, RED)
    shine("M28 34C32 26 40 24 46 30")


def daisy():
    flower(50, 50, 44, WHITE, petals=9, centre=GOLD)


def pine():
    rect(44, 78, 12, 16, WOOD, r=2)
    for top, width, y in ((8, 26, 40), (24, 34, 60), (42, 42, 82)):
        poly(f"50 {top} {50 + width} {y} {50 - width} {y}", FOREST, r=3)
    star(50, 10, 7, GOLD)


def crown():
    poly("12 78 18 30 34 52 50 20 66 52 82 30 88 78", GOLD)
    rect(12, 72, 76, 14, GOLD.dark, r=3)
    gem(50, 78, 5, RED)
    for x in (18, 50, 82):
        circle(x, {18: 28, 50: 18, 82: 28}[x], 5, YELLOW)


def key():
    ring(30, 50, 16, 9, BRASS)
    tube("M46 50H90", 8, BRASS)
    rect(72, 50, 7, 18, BRASS, r=2)
    rect(84, 50, 6, 13, BRASS, r=2)


def lighthouse():
    poly("36 88 42 26 58 26 64 88", WHITE)
    with inside(poly("36 88 42 26 58 26 64 88", flat=True)):
        rect(30, 40, 40, 10, RED, flat=True)
        rect(30, 62, 40, 10, RED, flat=True)
    rect(38, 14, 24, 14, GOLD, r=3)
    poly("36 16 50 4 64 16", RED, r=2)
    glow(50, 21, 16)


def shell():
    path("M50 88C24 86 10 62 14 44C18 26 34 14 50 14C66 14 82 26 86 44C90 62 76 86 50 88Z", CORAL.light)
    for x in (26, 38, 50, 62, 74):
        line(f"M50 86L{x} 20", CORAL.dark, 2.4)
    rect(40, 82, 20, 10, CORAL, r=4)


def moon():
    path("M62 10C38 14 22 32 22 54C22 76 40 92 62 92C46 82 38 68 38 52C38 34 48 18 62 10Z", YELLOW)
    star(72, 36, 8, YELLOW)
    star(80, 64, 6, YELLOW)


def mountain():
    poly("6 86 38 26 54 54 66 40 94 86", STONE)
    poly("28 46 38 26 48 46 42 42 36 48", WHITE, r=1)
    poly("60 48 66 40 72 50 66 47", WHITE, r=1)
    circle(80, 20, 8, YELLOW)


def bell():
    path("M50 12C30 12 24 32 24 52C24 64 18 70 14 76H86C82 70 76 64 76 52C76 32 70 12 50 12Z", GOLD)
    rect(10, 74, 80, 10, GOLD.dark, r=5)
    circle(50, 90, 7, BRASS)
    ring(50, 10, 5, 3.5, BRASS)


def feather():
    with turn(35):
        path("M50 6C70 24 70 66 50 92C30 66 30 24 50 6Z", TEAL)
        tube("M50 20V98", 3, CREAM)
        for y in (36, 50, 64):
            line(f"M50 {y}L{62} {y - 8}", TEAL.deep, 2)
            line(f"M50 {y + 6}L{38} {y - 2}", TEAL.deep, 2)


def mushroom():
    rect(40, 52, 20, 38, CREAM, r=8)
    path("M8 56C8 28 28 12 50 12C72 12 92 28 92 56Z", RED)
    dots([(30, 36), (52, 26), (70, 40), (44, 46)], 6, WHITE)


def acorn():
    ellipse(50, 62, 24, 28, BROWN.light)
    path("M22 46C22 26 78 26 78 46C78 50 22 50 22 46Z", WOOD)
    tube("M50 28V14", 5, WOOD)


def teacup():
    path("M16 40H78C78 66 66 82 47 82C28 82 16 66 16 40Z", WHITE)
    ring(80, 54, 10, 5, WHITE)
    ellipse(47, 40, 31, 6, BROWN)
    ellipse(47, 88, 38, 6, SKY)
    for x in (36, 52):
        line(f"M{x} 30C{x - 6} 22 {x + 6} 16 {x} 8", STONE, 2.2, 0.8)


def jewel():
    gem(50, 50, 40, PURPLE)
    sparkles("20 20 82 24 80 80")


EMBLEMS = [fish, sun, oak, sailboat, anchor, starburst, heart_shape, daisy, pine, crown, key, lighthouse,
           shell, moon, mountain, bell, feather, mushroom, acorn, teacup, jewel]

for number, picture in enumerate(EMBLEMS, 1):
    item(f"icon_Logo_{number:02d}", picture, fit=80, ground=False)


# ---- Badges behind an emblem: a round shield in the guild's colour, rimmed with gold

def badge(colour):
    def drawing():
        circle(50, 50, 46, GOLD)
        circle(50, 50, 40, colour, to=Colour(colour).dark)
        ring(50, 50, 34, 1.6, Colour(colour).light)
        shine("M22 34C28 22 40 14 54 14")
    return drawing


for name, colour in [("pale_blue", SKY.light), ("green", GREEN), ("deep_blue", NAVY), ("red", RED),
                     ("orange", ORANGE), ("purple", PURPLE)]:
    item(f"ui_badges_{name}", badge(colour), fit=None, ground=False)


# ---- The club icon of a player without a guild: a pennant and a little shield

def clubs():
    tube("M22 12V92", 5, WOOD)
    poly("25 14 86 26 25 48", CORAL)
    star(44, 30, 7, WHITE)
    sym("M62 54C68 58 76 59 82 58C82 78 76 88 62 94", TEAL, axis=62)
    star(62, 72, 8, GOLD)


item("Ui_Icon_Clubs", clubs, fit=88, ground=False)


# ---- Notice bubbles in the chat, stretched across the list's width

def bubble(colour):
    def drawing():
        rect(4, 4, 152, 72, colour, r=30)
        shine("M24 16H120")
    return drawing


for name, colour in [("green", MINT.light), ("blue", SKY.light), ("pink", PINK.light)]:
    sprite(f"UI_dialogue_{name}", 160, 80, bubble(colour), border="40 36 40 36")


# ---- The four emoticons: glad, in love, laughing, surprised

def face(mood):
    def drawing():
        circle(50, 52, 40, YELLOW)
        shine("M26 36C30 24 40 18 52 18")
        if mood == "glad":
            for x in (36, 64):
                line(f"M{x - 7} 44Q{x} 36 {x + 7} 44", INK, 3.6)
            path("M30 60Q50 82 70 60Z", WINE)
        elif mood == "love":
            heart(35, 46, 10, RED)
            heart(65, 46, 10, RED)
            line("M36 66Q50 76 64 66", INK, 3.6)
            heart(82, 18, 10, PINK)
        elif mood == "laugh":
            for x in (36, 64):
                line(f"M{x - 8} 40L{x + 6} 46L{x - 8} 52" if x < 50 else f"M{x + 8} 40L{x - 6} 46L{x + 8} 52",
                     INK, 3.4)
            path("M26 58C30 84 70 84 74 58Z", WINE)
            drop(16, 42, 7, SKY)
            drop(84, 42, 7, SKY)
        else:
            dots([(36, 44), (64, 44)], 6, INK)
            ellipse(50, 68, 9, 11, WINE)
            for x in (30, 70):
                line(f"M{x - 8} 28L{x + 8} 32" if x < 50 else f"M{x - 8} 32L{x + 8} 28", INK, 2.6)
    return drawing


for number, mood in enumerate(["glad", "love", "laugh", "surprised"], 1):
    item(f"Emoticon_{number}", face(mood), fit=86, ground=False)
