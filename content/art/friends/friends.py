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


def search_sign():
    """A magnifier in the white-on-dark manner of the buttons' signs."""
    for colour, grow, alpha in (("#5a3a26", 9, 0.55), ("#fff", 0, 1)):
        raw(f'<g opacity="{alpha}" stroke="{colour}" stroke-linecap="round" fill="none">'
            f'<circle cx="43" cy="43" r="22" stroke-width="{13 + grow}"/>'
            f'<path d="M60 60L80 80" stroke-width="{17 + grow}"/></g>')


sprite("friends_search", 72, 72, search_sign, box=(100, 100), density=1.5)


def mail_fx():
    """Where a sent present lands: a letter with a heart, in a burst of light."""
    glow(50, 50, 46, GOLD)
    rect(18, 30, 64, 44, CREAM, r=6)
    line("M20 33L50 56L80 33", SAND.dark, 3.5)
    heart(50, 58, 15, ROSE)
    sparkles([(16, 22), (84, 20), (86, 78)])


item("friends_mail_fx", mail_fx, fit=90, ground=False)


def present_ready():
    """The bar's present once the bar is full: open to take, in a glow."""
    glow(50, 54, 46, GOLD)
    gift(CORAL, GOLD)
    sparkles([(18, 24), (82, 20), (86, 70), (14, 72)])


item("friends_present_ready", present_ready, fit=90, ground=False)
