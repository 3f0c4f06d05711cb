"""Work in the town, what is installed there (anzhuang), and its animals and people."""
from studio import *


def unveiling(lead_in, notes, instrument=celesta):
    """The noise of the thing itself, then a phrase to present it."""
    return layer(lead_in, (0.45, 0.5 * run(instrument, notes, 0.11)), (0.8, 0.5 * sparkle(0.5)))


def birdsong(pitch=2500):
    return layer(repeat(chirp(pitch), 2, 0.14), (0.4, repeat(chirp(pitch * 1.15), 4, 0.085)))


def hammering(count=3):
    return layer(*((0.19 * stroke, knock(200 + 18 * (stroke % 2))) for stroke in range(count)))


def meow(seconds, *pitches):
    return voice("miaau", seconds, *pitches)


def laugh(vowel, pitches, every):
    return layer(*((index * every, voice(vowel, every * 0.8, pitch * 1.08, pitch * 0.94, breath=0.2))
                   for index, pitch in enumerate(pitches)))


# Restoring: sweeping, planting, felling and building.
effect("xu_shuye_ganjingde", layer(*((0.3 * sweep, rustle(0.34, seed=sweep)) for sweep in range(3))), -6)
effect("xu_zhiwu", layer(rustle(0.3), (0.15, pop(260, 620, 0.12)), (0.24, 0.5 * run(kalimba, "E5 G5"))), -4)
effect("CuttingTree", layer(repeat(layer(saw_stroke(), (0.22, saw_stroke(pitch=0.8))), 2, 0.44),
                            (0.9, rustle(0.4)), (1.1, 1.5 * knock(110))), -4)
effect("Making", layer(hammering(), (0.6, 0.4 * run(marimba, "G5 C6"))), -4)

# Places.
effect("xu_pubu", water(3.5), -4)  # the waterfall
effect("xu_hai_wu_pubu_xianzhide_huanxing", water(4, seed=2), -8)  # the sea house's, from afar
effect("xu_chilun_jijide", repeat(layer(woodblock(420), (0.09, 0.6 * woodblock(610))), 7, 0.18), -6)  # gears
effect("xu_feiji_changjing", layer(whoosh(2.6), 0.3 * fade(voice("o", 2.6, 105, 120, 118, 92), 1.1, 1.2)), -4)  # a plane
effect("xu_shenmi_xunqiu_wanquande", layer(chord(strings, "A3 E4 B4", 1.4), run(celesta, "A4 E5 B5 C6 E6", 0.2)))  # a clue
effect("xu_bei_baolei_guochangdonghua", layer(chord(strings, "A3 C4 E4", 1.6), run(pizzicato, "A3 C4 E4 D#4 E4", 0.22)), -2)
effect("xu_bei_baolei_mao_mi_wanquande", layer(run(marimba, "A4 C#5 E5 A5", 0.1), (0.5, meow(0.5, 620, 820, 600))))

# Decorations.
effect("xu_datang_shengdanjie_dasha_wanquande", unveiling(repeat(sleigh_bells(), 6, 0.15), "G5 E5 G5 C6 E6", bell))
effect("xu_datang_hai_dasha_anzhuang_wanquande", unveiling(water(1.6), "C5 E5 G5 A5 C6", steel_pan))
effect("xu_changjiande_zhizhu_anzhuang", unveiling(repeat(0.5 * woodblock(1300), 7, 0.055), "E5 G5 A#5 B5", pizzicato), -2)
effect("xu_miejue_zhiwu_anzhuang", unveiling(rustle(0.6), "D5 E5 A5 B5", kalimba), -2)
effect("xu_waihui_binwei_zhiwu_2", unveiling(rustle(0.6, seed=4), "E5 G5 B5 D6", kalimba), -2)
effect("xu_waihui_yayuan_liushu", unveiling(rustle(1.4, seed=5), "A5 G5 E5 D5 C5", harp), -2)  # the willow
effect("xu_gaiya_anzhuang", unveiling(chord(strings, "F3 C4 A4", 1.2), "F4 C5 G5 A5 C6", harp), -1)
effect("xu_zhenzhu_muli_anzhuang", unveiling(layer(knock(300), 0.6 * water(0.6)), "G5 C6 G6"), -2)  # the oyster
effect("xu_beike_penquan_anzhuang", unveiling(water(1.4, seed=3), "C5 G5 A5 E6"), -2)  # the shell fountain
effect("xu_datang_chahu_penquan_anzhuang", unveiling(water(1.4, seed=4), "E6 C6 G6", bell), -2)  # the teapot fountain
effect("xu_datang_xiujian_anzhuang", unveiling(repeat(layer(shaker(), woodblock(1700)), 3, 0.14), "C5 E5 G5", harp), -2)

# Animals: the bluebird, the Easter rabbit, and the cat (mao) running, stretching, resting and after a butterfly.
effect("xu_lanniao", birdsong(), -8)
effect("xu_fuhuojie_tuzi", repeat(glide(0.16, 260, 560, 440), 3, 0.26), -5)
effect("xu_mao_paobu_huanxing", repeat(layer(pop(240, 150, 0.05), (0.07, pop(280, 170, 0.05))), 6, 0.22), -10)
effect("xu_mao_lajin", voice("maaum", 0.95, 480, 660, 600, 380), -6)
effect("xu_mao_fangsong", repeat(fade(repeat(pop(190, 130, 0.035), 20, 0.04), 0.25, 0.3), 2, 0.9), -10)
effect("xu_mao_hudie", layer(repeat(voice("me", 0.12, 700, 860), 2, 0.17), (0.3, sparkle(0.4))), -6)

# Voices: a sob, a gasp, a giggle, a laugh, a wondering "ooh", an agreeing hum and a cheer.
effect("sangyin_wuwu", layer(voice("um", 0.3, 370, 300), (0.34, voice("um", 0.45, 340, 250))), -5)
effect("sangyin_chuanqi", voice("ao", 0.26, 280, 430, breath=0.7), -5)
effect("sangyin_shaxiao", laugh("i", [480, 520, 480, 440], 0.11), -5)
effect("sangyin_haha", laugh("a", [330, 310, 280], 0.16), -5)
effect("sangyin_wu", voice("uou", 0.5, 270, 390, 330), -5)
effect("sangyin_ngng", layer(voice("m", 0.17, 250, 240), (0.21, voice("m", 0.26, 280, 340))), -6)
effect("sangyin_ye", voice("ieei", 0.5, 330, 480, 460, 390), -5)
effect("sangyin_mao_miao_1", meow(0.6, 560, 760, 700, 500), -5)
effect("sangyin_mao_miao_2", meow(0.32, 720, 920, 800), -5)
effect("sangyin_mao_miao_3", meow(0.7, 520, 560, 620, 820), -5)
