"""The town's waltz, and what the title and the seasons make of it."""
from studio import *

OPENING = "C5:2 F5:2 G5:2 | A5:4 G5 E5 | F5:3 D5 F5:2 | C5:6 | D5:2 G5:2 Bb5:2 | A5:3 G5 F5:2 | D5:2 F5:2 A5:2 | G5:6"
ANSWER = "C5:2 F5:2 G5:2 | A5:4 C6:2 | D6:3 C6 Bb5:2 | A5:4 F5:2 | G5:2 Bb5:2 D5:2 | E5:3 F5 G5:2 | F5:6 | -:6"
# The minor chord in its sixth bar is the town's secret.
BRIDGE = ("D5:3 F5 Bb5:2 | G5:4 E5:2 | C5:3 E5 A5:2 | F5:4 D5:2 |"
          "Bb4:2 D5:2 G5:2 | F5:3 Db5 Bb4:2 | A4:2 C5:2 F5:2 | E5:4 -:2")
UNDER_ANSWER = "A4:6 | C5:4 E4:2 | F4:6 | F4:2 A4:2 D4:2 | Bb4:6 | G4:4 Bb4:2 | A4:6 | C5:2 A4:2 F4:2"

THEME_CHORDS = "F | Am | Bb | F | Gm | Dm | Bb | C | F | Am | Bb | Dm | Gm | C7 | F | F"
WALTZ_CHORDS = THEME_CHORDS + "| Bb | C | Am | Dm | Gm | Bbm | F | C7"


# A second tune, for the walk down to the water, so that an afternoon in town does not go round too soon.
MEADOW = ("A5:3 G5 F5 D5 | F5:6 | C5:2 F5:2 A5:2 | G5:6 | A5:3 Bb5 A5 F5 | D5:4 F5:2 | E5:2 G5:2 Bb5:2 | A5:4 -:2 |"
          "D6:3 C6 Bb5 A5 | Bb5:4 G5:2 | A5:2 F5:2 C5:2 | D5:4 E5:2 | F5:2 G5:2 A5:2 | Bb5:3 A5 G5:2 | F5:6 | -:6")
MEADOW_CHORDS = "Dm | Bb | F | C | Dm | Bb | C7 | F | Bb | Gm | F | C | F | Gm | F | C7"


@track("xu_datang_huanjing")
def town():
    # The waltz, the walk to the water, then the theme again on other voices before it goes round.
    song = Song(f"{WALTZ_CHORDS} | {MEADOW_CHORDS} | {THEME_CHORDS}", tempo=96, bar=6)
    song.melody(piano, OPENING)
    song.melody(flute, ANSWER, start=8, level=-1)
    song.melody(clarinet, UNDER_ANSWER, start=8, level=-9)
    song.melody(celesta, BRIDGE, start=16)
    song.melody(bell, "-:3 C6 F6 A6", start=15, level=-11)
    song.melody(clarinet, MEADOW, start=24, level=-1)
    song.melody(celesta, UNDER_ANSWER, start=32, level=-10)
    song.melody(flute, OPENING, start=40, level=-1)
    song.melody(piano, ANSWER, start=48)
    song.melody(bell, "-:3 C6 F6 A6", start=55, level=-11)
    song.accompany(guitar, "0:2 c:2 c:2", -6, bars=[*range(16), *range(40, 56)])
    song.accompany(harp, "0 1 2 3 2 1", -5, bars=range(16, 40))
    song.accompany(strings, "c:6", -13, bars=range(8, 48))
    song.accompany(bass, "R:5 -", -6)
    song.beat(brush, "-:2 x:2 x:2", -25, bars=[*range(8, 16), *range(24, 40)])
    return song.finish()


@track("TitleBGM")
def title():
    song = Song(THEME_CHORDS, tempo=80, bar=6)
    song.melody(celesta, OPENING)
    song.melody(piano, ANSWER, start=8)
    song.melody(clarinet, UNDER_ANSWER, start=8, level=-9)
    song.accompany(harp, "0 1 2 3 2 1", -5)
    song.accompany(strings, "c:6", -11)
    song.accompany(piano, "R:6", -7)
    return song.finish(room=0.55)


@track("vu_christmas_lobby_loop")
def town_at_christmas():
    song = Song(WALTZ_CHORDS, tempo=100, bar=6)
    song.melody(celesta, f"{OPENING} | {ANSWER}")
    song.melody(clarinet, UNDER_ANSWER, start=8, level=-8)
    song.melody(flute, BRIDGE, start=16, level=-1)
    song.accompany(pizzicato, "-:2 c:2 c:2", -8)
    song.accompany(strings, "c:6", -11)
    song.accompany(bass, "R:5 -", -6)
    song.beat(sleigh_bells, "X:2 x:2 x:2", -20)
    return song.finish(room=0.5)


@track("xu_datang_wanshengjie_huanjing")
def town_at_halloween():
    song = Song("Dm | Dm | Gm | Dm | Gm | Dm | Bb | A7 | Dm | F | Gm | Dm | Gm | A7 | Dm | A7", tempo=88, bar=6)
    song.melody(celesta, "A4:2 D5:2 E5:2 | F5:4 E5 D5 | D5:3 Bb4 D5:2 | A4:6 |"
                         "Bb4:2 D5:2 G5:2 | F5:3 E5 D5:2 | Bb4:2 D5:2 F5:2 | E5:6")
    song.melody(clarinet, "A4:2 D5:2 E5:2 | F5:4 A5:2 | Bb5:3 A5 G5:2 | F5:4 D5:2 |"
                          "D5:2 G5:2 Bb4:2 | C#5:3 D5 E5:2 | D5:6 | -:6", start=8, shift=-12, level=-1)
    song.accompany(pizzicato, "-:2 c:2 c:2", -6)
    song.accompany(strings, "c:6", -14)
    song.accompany(bass, "R:3 -:3", -5)
    return song.finish(room=0.55)


@track("xu_datang_chitang_huanxing")
def pond():
    song = Song("Gmaj7 | Cmaj7 | Em7 | Cmaj7 | Am7 | Bm7 | Cmaj7 | D | Em7 | Dsus D", tempo=66)
    song.melody(kalimba, "B4:2 D5:2 F#5:4 | E5:6 -:2 | G5:2 E5:2 D5:2 B4:2 | E5:6 -:2 | C5:2 E5:2 A5:4 |"
                         "F#5:4 D5:4 | E5:2 G5:2 B5:4 | A5:6 -:2 | G5:2 E5:2 B4:4 | A4:6 -:2")
    song.accompany(harp, "0 2 3 5 - 3 2 -", -5, low="E3")
    song.accompany(strings, "c:8", -11)
    song.accompany(bass, "R:8", -8)
    return song.finish(room=0.65)
