"""The seasons' popups: eight bars each, played twice by different leads."""
from studio import *


def twice(chords, tune, first, second, **timing):
    song = Song(f"{chords} | {chords}", **timing)
    song.melody(first, tune)
    song.melody(second, tune, start=8, level=-1)
    return song


@track("xu_wanshengjie_tanchu_huanxing")
def halloween():
    song = twice("Em | Em | Am | Em | C | Am | B7 | B7",
                 "E5 - G5 - B5 A#5 B5:2 | G5:2 E5:2 -:4 | E5 - A5 - C6 B5 A5:2 | B5:2 G5:2 -:4 |"
                 "G5:2 E5 G5 C6:2 G5:2 | A5:2 E5 C5 A4:4 | B4 D#5 F#5 A5 G5:2 F#5:2 | B4:4 -:4",
                 marimba, celesta, tempo=112, swing=0.25)
    song.accompany(pizzicato, "-:2 c:2 -:2 c:2", -6)
    song.accompany(bass, "R:2 -:2 F:2 -:2", -4)
    song.beat(woodblock, "-:6 x X", -21)
    return song.finish()


@track("vu_christmas_popup_loop")
def christmas():
    song = twice("Bb | Eb | Bb | F | Gm | Eb | Cm F | Bb",
                 "F5:2 Bb5:2 F5 Eb5 D5:2 | G5:2 Bb5:2 G5:4 | F5:2 D5 F5 Bb5:2 D6:2 | C6:6 -:2 |"
                 "D6:2 Bb5 A5 G5:2 D5:2 | Eb5:2 G5:2 Bb5:4 | G5:2 Eb5:2 C5:2 A5:2 | Bb5:6 -:2",
                 celesta, flute, tempo=108)
    song.accompany(harp, "0 1 2 1 0 1 2 1", -7)
    song.accompany(strings, "c:4 c:4", -12)
    song.accompany(bass, "R:4 R:4", -6)
    song.beat(sleigh_bells, "X x x x X x x x", -19)
    return song.finish(room=0.5)


@track("xu_chuntian_tanchu_huanxing")
def spring():
    song = twice("A | D | A | E | F#m | D | Bm | E",
                 "C#5 E5 A5 E5:3 | F#5 A5 B5 A5:3 | E5:2 C#5 A4:2 C#5 | B4:6 |"
                 "C#5 F#5 A5 C#6:3 | B5 A5 F#5 D5:3 | D5:2 F#5 B5:2 A5 | G#5:3 E5:3",
                 flute, kalimba, tempo=90, bar=6)
    song.accompany(harp, "0 1 2 3 2 1", -5)
    song.accompany(pizzicato, "-:3 c:3", -12)
    song.accompany(bass, "R:3 F:3", -7)
    return song.finish()


@track("xu_xiatian_tanchu_huanxing")
def summer():
    song = twice("F | Bb | C | F | Dm | Bb | C7 | F",
                 "A5:3 F5:3 C5:2 | D5 F5 - Bb5:3 A5 G5 | G5:3 E5:3 C5:2 | F5 G5 - A5:5 |"
                 "A5:3 F5:3 D5:2 | F5 Bb5 - D6:3 C6 Bb5 | G5:3 Bb5:3 E5:2 | F5:4 -:4",
                 steel_pan, marimba, tempo=112)
    song.accompany(guitar, "- c - c - c - c", -7, low="C4")
    song.accompany(bass, "R:3 F:3 R:2", -4)
    song.beat(shaker, "X x x X x x X x", -19)
    return song.finish(room=0.3)


@track("xu_zhenzhu_guan_tanchu_huanxing")
def pearl_jar():
    song = twice("Eb | Gm | Ab | Eb | Cm | Fm | Ab | Bb",
                 "G5:2 Bb5:2 Eb6:2 | D6:4 Bb5:2 | C6:2 Ab5:2 Eb5:2 | G5:6 |"
                 "Eb5:2 G5:2 C6:2 | Ab5:4 F5:2 | Eb5:2 Ab5:2 C6:2 | Bb5:4 F5:2",
                 kalimba, celesta, tempo=88, bar=6)
    song.accompany(harp, "0 2 3 4 3 2", -5)
    song.accompany(strings, "c:6", -11)
    song.accompany(bass, "R:6", -8)
    return song.finish(room=0.6)
