"""The screens and the board. All are in C major, and those heard most often are the quietest."""
from studio import *


def fanfare(notes, harmony, every=0.11):
    """A run that lands on a chord, with sparkles."""
    arrival = every * (len(notes.split()) - 1)
    return layer(run(marimba, notes, every), 0.4 * run(bell, notes, every),
                 (arrival, 1.4 * chord(harp, harmony)), (arrival + 0.1, 0.6 * sparkle(0.6)))


# Screens.
effect("xu_changjiande_dianji", layer(pop(520, 760, 0.05), 0.35 * woodblock(1050)), -8, room=0.05)  # a click
effect("xu_changjiande_tanchu", layer(0.35 * whoosh(0.14), (0.04, pop(330, 620, 0.1))), -8, room=0.1)  # a popup
effect("xu_guodu", layer(whoosh(0.7), (0.1, 0.4 * run(harp, "C4 G4 C5 D5 E5 G5", 0.06))), -4)  # to another screen
effect("xu_jiaocheng_tanchu", run(kalimba, "G5 C6", 0.1), -4)  # a hint
effect("xu_dengji_xiangshang", fanfare("C5 E5 G5 C6 - G5 C6 E6", "C4 G4 C5 E5"), 2)  # a new level
effect("xu_dengji_xiangshang_btn_dianji", layer(pop(), run(bell, "G5 C6 E6", 0.05)), -1)
effect("xu_shiming_wanquande", fanfare("G4 C5 E5 G5", "C4 E4 G4 C5", 0.09))  # an order is delivered
effect("QuestSuccess", fanfare("F5 A5 G5 B5 C6", "C4 G4 E5"), 1)
effect("xu_wanquande_quyu_pop", fanfare("C5 C5 F5 - A5 G5 - C6", "C4 E4 G4 C5", 0.13), 2)  # an area is finished
effect("xu_wanquande_quyu_wupin", layer(pop(), 0.7 * run(celesta, "E5 A5")), -2)  # each of its rewards
effect("xu_liwu_dakai", layer(rustle(0.25), (0.2, pop(260, 800, 0.12)), (0.25, run(bell, "C5 G5 C6 E6"))))  # a gift opens
effect("xu_fasong_liwu", layer(whoosh(0.35), (0.2, 0.5 * run(celesta, "E5 G5 D6"))), -2)  # a gift is sent
effect("xu_qunzi_zhuanhuan", layer(whoosh(0.3), (0.1, 0.5 * run(harp, "G4 C5 E5 G5 C6", 0.04)), (0.3, sparkle(0.3))), -2)

# Merges climb the pentatonic scale, and gain a bell as they go.
SCALE = "G4 A4 C5 D5 E5 G5 A5 C6 D6 E6".split()
for step in range(8):
    notes = f"{SCALE[step]} {SCALE[step + 2]}"
    shimmer = (0.06, 0.06 * step * run(bell, SCALE[step + 2]))
    effect(f"xu_hebing_{step + 1}", layer(0.5 * pop(260, 520), run(marimba, notes, 0.06), shimmer), -2)
    effect(f"xu_hebing_{step + 1}_b", layer(0.5 * pop(260, 520), run(kalimba, notes, 0.06), shimmer), -2)
for step in range(5):
    effect(f"xu_jingyan_hebing_{step + 1}", run(celesta, " ".join(SCALE[step + 2:step + 5]), 0.055), -2)  # experience

# Tapping (qingqiao) a producer, then energy, coins, diamonds, experience and a time skip.
effect("xu_qingqiao", woodblock(587), -10, room=0.1)
effect("xu_qingqiao_huoli", layer(0.7 * glide(0.16, 420, 1050), (0.1, run(kalimba, "C6"))), -3)
effect("xu_qingqiao_yingbi", layer(decay(run(bell, "E6 G6 E6 A6", 0.045), 0.25), 0.3 * shaker()), -4)
effect("xu_qingqiao_baoshi", layer(run(celesta, "A5 E6 A6", 0.05), (0.1, 0.6 * sparkle(0.25))), -3)
effect("xu_qingqiao_jingyan", run(celesta, "G5 D6 G6", 0.05), -4)
effect("xu_qingqiao_shiguangfeishi", layer(run(marimba, "C5 G4 D5 A4 E5 C5 G5 C6", 0.055), 0.5 * whoosh(0.6)), -2)

# The board.
effect("ProduceItem", pop(340, 880, 0.1), -6, room=0.12)
effect("xu_jingyan_chanluan", run(bell, "D6 G6", 0.05), -9)  # a merge leaves a star
effect("xu_qipao_xiuxi", layer(pop(700, 1700, 0.045), (0.05, 0.4 * pop(1100, 2000, 0.04))), -5)  # a bubble bursts
effect("xu_qipao_baoshi_xiaochu", layer(pop(700, 1700, 0.045), (0.04, 0.6 * run(bell, "G5 E6"))), -3)  # is bought
effect("xu_dakaibaozhuang_hezi", layer(0.7 * knock(230), rustle(0.28)), -6)  # a covered item is unpacked
effect("xu_keneng_wangluo_xiaochu", layer(rustle(0.2, seed=3), (0.08, 0.5 * run(harp, "E5 A5"))), -4)  # a web goes
effect("xu_keneng_gongchang_kaishi", layer(repeat(woodblock(520), 3, 0.09), (0.27, run(marimba, "C5 G5"))), -3)
effect("xu_muban_kuozhang", layer(repeat(knock(), 3, 0.13), (0.4, fanfare("C5 E5 G5", "C4 G4"))))  # a new row

# The inventory (faming): in, out and a new slot.
effect("xu_faming_zai", layer(pop(720, 300, 0.11), (0.08, 0.7 * knock(170))), -5, room=0.1)
effect("xu_faming_chuqu", layer(0.5 * knock(210), (0.03, pop(300, 780, 0.12))), -5, room=0.1)
effect("xu_faming_kuozhang", layer(knock(), (0.1, run(marimba, "C5 G5 C6"))), -1)

# Pearls (zhenzhu) and their jar, which rings higher as it fills.
for step, note in enumerate(["C6", "D6", "E6", "G6"], 1):
    effect(f"xu_zhenzhu_guan_{step}", layer(run(bell, note), 0.5 * repeat(woodblock(1500), step, 0.06)), -4)
effect("xu_zhenzhu_souji", layer(pop(600, 1300), (0.04, 0.7 * run(celesta, "E6 G6"))), -4)
effect("xu_huoli_zhi_zhenzhu", layer(glide(0.3, 350, 1300), (0.25, run(bell, "G6"))), -5)  # energy turns into one

# Bingo: a tile, a coin, a line and the whole card.
effect("xu_waihui_binguotubiao_qingchu", layer(knock(260), (0.03, 0.6 * run(marimba, "G5"))), -3)
effect("xu_waihui_gonghui_daduile_toubi", layer(decay(run(bell, "G6 E6 G6 G6", 0.06), 0.2), (0.26, knock(240))), -4)
effect("xu_daduile_xian_wanquande", fanfare("C5 D5 E5 G5 A5", "F4 A4 C5", 0.07))
effect("xu_daduile_quanbu_wanquande", fanfare("C5 E5 G5 D5 G5 B5 E5 G5 C6 E6", "C4 G4 C5 E5", 0.09), 2)
