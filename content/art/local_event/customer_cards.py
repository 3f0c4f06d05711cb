"""The lemon grove's order cards: a tray that turns green when the board holds what it asks for, and its frame."""
from kit import *


def tray(colour):
    rect(2, 4, 116, 92, colour.dark, r=18)
    rect(2, 2, 116, 88, colour, r=18)
    rect(10, 10, 100, 70, colour.light, r=12, shade=0)


def frame(colour):
    tube("M18 6H102Q114 6 114 18V82Q114 94 102 94H18Q6 94 6 82V18Q6 6 18 6Z", 6, colour)
    for x in (18, 102):
        for y in (18, 82):
            dot(x, y, 3, colour.light)


sprite("Ui_pasture_tesk", 120, 100, (tray, SAND), border=(30, 30, 30, 30))
sprite("Ui_pasture_tesk_green", 120, 100, (tray, LIME), border=(30, 30, 30, 30))
sprite("UI_frame", 120, 100, (frame, WOOD), border=(30, 30, 30, 30))
sprite("UI_frame_Ranch_Green", 120, 100, (frame, FOREST), border=(30, 30, 30, 30))
