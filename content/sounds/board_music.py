"""The boards. The main one is in C, like the effects that play over it."""
from studio import *

BUSY_HANDS = ("E5 G5 - E5 D5 C5:3 | E5 A5 - G5 E5:4 | A5 C6 - A5 G5 F5 E5:2 | D5:3 E5 D5:2 -:2 |"
              "E5 G5 - E5 D5 C5:3 | B4 E5 - G5 B5:4 | A5:2 F5 A5 G5:2 D5 E5 | C5:4 -:4")
TEA_BREAK = ("A4:3 C5 F5:3 E5 | D5:6 B4:2 | G4:3 B4 E5:3 D5 | C5:6 A4:2 |"
             "F5:3 E5 D5:2 A4:2 | G5:3 E5 B4:4 | A4:2 C5:2 F5:2 A5:2 | G5:4 -:4")
# Fills the long notes of TEA_BREAK.
REPLIES = "-:8 | -:3 G5 B5 D6 -:2 | -:8 | -:3 E5 A5 C6 -:2 | -:8 | -:5 E5 G5 B5 | -:8 | -:4 D6 B5 G5 D5"
CHORDS = "C | Am7 | Fmaj7 | G | C | Em | F G | C | F | G | Em | Am | Dm7 | Em | F | Gsus G"


# The third part of the main board's loop: a stroll away from the chords of the first two.
STROLL = ("A5:2 G5 F5 E5:4 | D5:2 E5 F5 G5:4 | B4:2 C5 D5 E5:3 G5 | A5:6 -:2 | F5:2 E5 D5 A5:4 |"
          "G5 F5 E5 D5 B4:4 | C5:3 E5 G5:2 C6:2 | C6:6 -:2 | A5:2 C6 A5 G5:4 | F5:2 G5 A5 B5:4 |"
          "G5:2 E5 C5 E5:4 | C#5:2 E5 A5 G5:4 | F5:3 A5 D6:2 C6:2 | B5:2 G5 A5 B5:2 D6:2 | C6:4 G5:2 E5:2 | D5:4 -:4")
STROLL_CHORDS = "F | G | Em | Am | Dm7 | G | C | C | F | G | C | A7 | Dm7 | G7 | C | Gsus G"


@track("xu_zhuhebinjiemian")
def main_board():
    # Twice round the tune, the second time on other voices, then the stroll, so that a long sitting does not hear
    # the same minute over and over.
    song = Song(f"{CHORDS} | {CHORDS} | {STROLL_CHORDS}", tempo=88, swing=0.2)
    song.melody(kalimba, BUSY_HANDS)
    song.melody(clarinet, TEA_BREAK, start=8, level=-2)
    song.melody(marimba, REPLIES, start=8, level=-8)
    song.melody(marimba, BUSY_HANDS, start=16)
    song.melody(flute, TEA_BREAK, start=24, level=-2)
    song.melody(kalimba, REPLIES, start=24, level=-8)
    song.melody(clarinet, STROLL, start=32, level=-1)
    song.accompany(guitar, "0:2 c 1 - c:2 1", -5, bars=[*range(16), *range(32, 48)])
    song.accompany(harp, "0 1 2 3 2 1 0 -", -6, bars=range(16, 32))
    song.accompany(strings, "c:4 c:4", -14, bars=[*range(4, 16), *range(20, 48)])
    song.accompany(bass, "R:3 R R:2 F:2", -5)
    song.beat(shaker, "x x X x x x X x", -23, bars=[*range(16), *range(24, 48)])
    song.beat(woodblock, "-:6 X:2", -23, bars=range(1, 48, 2))
    return song.finish(room=0.35)


@track("MissionGameBGM")
def quiet_board():
    song = Song(f"{CHORDS} | {STROLL_CHORDS}", tempo=80, swing=0.15)
    song.melody(piano, f"{BUSY_HANDS} | {TEA_BREAK} | {STROLL}")
    song.melody(celesta, REPLIES, start=8, level=-9)
    song.accompany(piano, "- 0 1 2 - 0 1 2", -6)
    song.accompany(bass, "R:4 R:4", -6)
    return song.finish()


@track("vu_christmas_missiongame_loop")
def board_at_christmas():
    song = Song(CHORDS, tempo=100, swing=0.28)
    song.melody(celesta, BUSY_HANDS)
    song.melody(flute, TEA_BREAK, start=8, level=-1)
    song.melody(bell, REPLIES, start=8, level=-10)
    song.accompany(piano, "-:2 c:2 -:2 c:2", -7)
    song.accompany(bass, "R:2 F:2 R:2 F:2", -5)
    song.beat(sleigh_bells, "X:2 x x X:2 x x", -19)
    return song.finish()


@track("xu_zhuhebinjiemian_nmy")
def lemon_tree():
    song = Song("G | Em | Am7 | D7 | G | Em | Am7 D7 | G | C | D | Bm | Em | Am | A7 | D | D7", tempo=108)
    song.melody(marimba, "B4 D5 G5 B5 - A5 G5:2 | E5:3 G5 -:2 B4:2 | C5 E5 A5 C6 - B5 A5:2 | F#5:3 A5 -:2 D5:2 |"
                         "B4 D5 G5 B5 - A5 G5:2 | E5:3 B5 -:2 G5:2 | A5 G5 E5 C5 D5 F#5 A5:2 | G5:4 -:4")
    song.melody(flute, "E5:3 G5:3 E5:2 | F#5:3 A5:3 F#5:2 | D5:3 F#5:3 B5:2 | G5:6 -:2 |"
                       "A5:3 E5:3 C5:2 | C#5:3 E5:3 G5:2 | F#5:4 E5:2 D5:2 | C5:4 -:4", start=8, level=-1)
    song.accompany(guitar, "c:2 - c -:2 c:2", -6)
    song.accompany(bass, "R:3 R F:3 -", -5)
    song.beat(shaker, "X x x X x x X x", -21)
    return song.finish(room=0.3)


@track("xu_hua_keneng_bgm")
def garden_and_farm():
    song = Song("D | G | D | A | Bm | G | Em | A | D | G | F#m | Bm | G | A | D | D | G | D | Em | A", tempo=90, bar=6)
    song.melody(flute, "F#5:2 G5 A5:3 | B5:2 A5 G5:3 | F#5:2 E5 D5:2 F#5 | E5:6 |"
                       "D5:2 E5 F#5:3 | G5:2 A5 B5:3 | G5:2 F#5 E5:2 D5 | C#5:3 A4:3")
    song.melody(piano, "F#5:2 G5 A5:3 | B5:2 C#6 D6:3 | C#6:2 B5 A5:2 F#5 | B5:6 |"
                       "B5:2 A5 G5:2 D5 | E5:2 F#5 E5:3 | D5:6 | -:6", start=8)
    song.melody(kalimba, "B4 D5 G5 B5:3 | A4 D5 F#5 A5:3 | G5:3 B4:3 | C#5:3 E5:3", start=16, level=-2)
    song.accompany(guitar, "0 1 2 3 2 1", -5, low="F#3")
    song.accompany(strings, "c:6", -14, bars=range(8, 20))
    song.accompany(bass, "R:3 F:3", -7)
    return song.finish()


@track("xu_duihua_shenmi_huanxing")
def fortress_mystery():
    song = Song("Am | Am | F | E7 | Am | Dm | B7 | E7 | Dm | Am | F | C | Dm | Am | F | E7", tempo=92, swing=0.25)
    song.melody(marimba, "A4 - C5 - E5 - D#5 E5 | C5:2 A4:2 -:4 | A4 - C5 - F5 - E5 F5 | D5:2 B4:2 -:4 |"
                         "A4 - C5 - E5 - G#5 A5 | F5:2 D5:2 -:4 | D#5 - F#5 - A5 - F#5 D#5 | E5:4 -:4")
    song.melody(clarinet, "F4:3 A4 D5:4 | C5:3 B4 A4:4 | A4:3 C5 F5:4 | E5:6 -:2 |"
                          "F5:3 E5 D5:2 A4:2 | C5:3 B4 A4:2 E4:2 | F4:2 A4:2 C5:4 | B4:4 G#4:2 -:2", start=8, level=-1)
    song.accompany(pizzicato, "-:2 c:2 -:2 c:2", -7, low="E3")
    song.accompany(strings, "c:8", -15)
    song.accompany(bass, "R -:3 F -:3", -5)
    song.beat(brush, "-:2 X:4 X x", -23)
    return song.finish(room=0.5)
