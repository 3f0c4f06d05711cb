"""Garden gloves."""
from kit import *


def glove(colour=GREEN, cuff=CREAM):
    with union(colour):
        rect(32, 40, 40, 38, r=10)
        for x, top in ((32, 20), (42, 13), (52, 16), (62, 26)):
            rect(x, top, 10.1, 40, r=5)
        path("M38 72Q26 66 17 49C14 42 22 38 26 44L38 57Z")
    line("M42 24V43M52 21V42M62 30V44", colour.line, 1.3)
    poly("34 72 69 72 72 90 31 90", cuff, r=3)
    line("M41 77L40 85M51 77V85M61 77L62 85", cuff.deep, 1.3, 0.6)


def worn_glove():
    with turn(-14):
        glove(SAND, STONE)
        rect(45, 50, 16, 14, CLAY)
        line("M49 48V52M57 48V52M49 62V66M57 62V66", INK, 1.2)


def glove_pair():
    put(glove, 66, 48, 0.9, 16, flip=True, colour=GREEN.dark)
    put(glove, 38, 54, 0.9, -14)


def rose_gauntlets():
    for x, y, rot, flip in ((68, 46, 18, True), (36, 52, -14, False)):
        with at(x, y, rot, 0.9, flip, origin=(50, 50)):
            glove(PINK)
            poly("33 72 70 72 76 98 27 98", TEAL, r=4)
            tube("M28 97H75", 4, GOLD)
            flower(52, 57, 11, WHITE)
    sparkles("10 20 94 82")


chain("huayuan_shoutao", [worn_glove, glove_pair, rose_gauntlets])
