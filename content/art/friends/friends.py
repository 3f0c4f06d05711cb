from kit import *


def present():
    gift(CORAL, GOLD)


def present_taken():
    gift(SAND, STRAW)
    circle(74, 74, 17, GREEN)
    line("M66 74L72 80L83 67", WHITE, 5)


def familiarity():
    heart(50, 54, 40, ROSE)
    shine("M30 36C34 28 42 26 48 32")


for picture in (present, present_taken, familiarity):
    item(f"friends_{picture.__name__}", picture, fit=86, ground=False)
