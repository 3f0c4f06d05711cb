"""The townsfolk's own pictures, each neighbour's face, numbered 100 and on (past the player's). yonghu_tupian:
user picture."""
from kit import *

from _people import *
from _person import Person, bust, nothing


def picture(backdrop, drawing, *arguments):
    with inside(rect(0, 0, 100, 100, backdrop.light, r=22, to=backdrop, flat=True)):
        dot(50, 50, 42, WHITE, 0.3)
        with at(50, 54, scale=1.05, origin=(50, 48)):
            drawing(*arguments)

TOPS = [TEAL, CORAL, LILAC, MINT, SKY, GOLD, ROSE, GREEN, NAVY, WINE, ORANGE, BLUE]
BACKDROPS = [SKY, LIME, YELLOW, MINT, PINK, LILAC, SAND, WATER, CORAL, GREEN, ROSE, TEAL, GOLD]
SKINS = {"fair": FAIR, "rosy": ROSY, "tan": TAN, "amber": AMBER, "umber": UMBER, "olive": FAIR.mix(SAND, 0.3)}
HAIRS = {"auburn": AUBURN, "ginger": GINGER, "blond": BLOND, "chestnut": CHESTNUT, "raven": RAVEN,
         "grey": GREY, "snow": SNOW}


def long_mane(hair):
    return lambda: path("M50 14C76 14 82 34 81 56L84 92H16L19 56C18 34 24 14 50 14Z", hair.dark)


def bob_mane(hair):
    return lambda: path("M50 14C74 14 82 30 80 50C80 58 82 64 78 68H22C18 64 20 58 20 50C18 30 26 14 50 14Z",
                        hair.dark)


def bun(hair):
    def crown():
        cloud(50, 12, 9, 7.4, hair, puffs=7)
        parted_hair(hair)
    return crown


def cap(hair, colour):
    def crown():
        short_hair(hair)
        path("M24 32C22 8 78 8 76 32Z", colour)
        path("M24 32Q50 24 86 34C70 38 40 36 24 32Z", colour.dark)
    return crown


def kerchief(hair, colour):
    def crown():
        parted_hair(hair)
        path("M22 36C20 6 80 6 78 36C66 26 34 26 22 36Z", colour)
        dots("34 20 46 15 58 17 68 24", 1, WHITE, 0.8)
    return crown


def balding(hair):
    def crown():
        side_tufts(hair)
        gloss("M38 22Q46 17 56 19")
    return crown


# Who each neighbour is, in the order that the server seeds them: skin, hair, then the head's look and what is worn
# over the face; "woman" gives lashes.
TOWNSFOLK = [
    ("Marta Reed", "rosy", "chestnut", "bun", "", "woman"),
    ("Tobin Alder", "tan", "snow", "balding", "moustache wrinkles", ""),
    ("Ilse Baker", "fair", "blond", "kerchief", "freckles", "woman"),
    ("Pim Ferris", "amber", "raven", "cap", "", ""),
    ("Nell Willow", "olive", "grey", "bob", "spectacles wrinkles", "woman"),
    ("Bram Miller", "rosy", "ginger", "short", "moustache", ""),
    ("Greta Lantern", "umber", "raven", "long", "", "woman"),
    ("Oskar Pike", "fair", "chestnut", "parted", "spectacles", ""),
    ("Lotte Marsh", "tan", "auburn", "long", "freckles", "woman"),
    ("Hugo Tinker", "umber", "grey", "short", "spectacles", ""),
    ("Wren Orchard", "fair", "ginger", "bob", "", "woman"),
    ("Elsie Dawn", "amber", "blond", "bun", "", "woman"),
    ("Finn Boatwright", "rosy", "blond", "cap", "freckles", ""),
    ("Mira Heron", "olive", "raven", "kerchief", "", "woman"),
    ("Jonas Quill", "tan", "chestnut", "parted", "spectacles", ""),
    ("Tilda Plum", "rosy", "grey", "bun", "spectacles wrinkles", "woman"),
    ("Cas Lakeside", "amber", "auburn", "short", "", ""),
    ("Rosa Thimble", "fair", "raven", "bob", "spectacles", "woman"),
    ("Anders Kettle", "rosy", "snow", "balding", "spectacles wrinkles", ""),
    ("Pia Bramble", "umber", "chestnut", "long", "", "woman"),
    ("Ned Lighthouse", "tan", "grey", "cap", "moustache wrinkles", ""),
    ("Hanne Fig", "amber", "chestnut", "kerchief", "freckles", "woman"),
    ("Ivo Netmender", "olive", "raven", "short", "moustache", ""),
    ("Liesl Honey", "fair", "blond", "long", "", "woman"),
    ("Gus Cobble", "umber", "raven", "balding", "moustache", ""),
    ("Dora Fern", "tan", "ginger", "bun", "freckles", "woman"),
    ("Milo Pebble", "fair", "chestnut", "short", "freckles", ""),
    ("Aggie Rowan", "rosy", "snow", "kerchief", "wrinkles", "woman"),
    ("Teo Sparrow", "amber", "blond", "parted", "", ""),
    ("Britt Clover", "olive", "auburn", "bob", "", "woman"),
    ("Knut Oar", "rosy", "grey", "cap", "moustache", ""),
    ("Sanne Mist", "umber", "raven", "bun", "spectacles", "woman"),
    ("Per Candlewick", "fair", "auburn", "parted", "moustache", ""),
    ("Ylva Reedbed", "tan", "blond", "long", "freckles", "woman"),
    ("Emil Saltbox", "olive", "chestnut", "cap", "spectacles", ""),
    ("Frida Moss", "amber", "grey", "bob", "wrinkles", "woman"),
    ("Bea Tidewater", "rosy", "raven", "kerchief", "", "woman"),
    ("Lars Weaver", "tan", "snow", "short", "spectacles wrinkles", ""),
    ("Inge Blossom", "fair", "ginger", "long", "", "woman"),
    ("Otto Ripple", "umber", "chestnut", "parted", "", ""),
    ("Nora Hearth", "olive", "chestnut", "bun", "", "woman"),
    ("Sten Harbour", "rosy", "grey", "balding", "moustache", ""),
    ("Ada Larkspur", "umber", "blond", "bob", "spectacles", "woman"),
    ("Kai Driftwood", "amber", "raven", "short", "freckles", ""),
    ("Vera Pinecone", "fair", "raven", "kerchief", "spectacles", "woman"),
    ("Olle Barley", "tan", "blond", "short", "moustache", ""),
    ("Runa Moonpond", "olive", "snow", "long", "wrinkles", "woman"),
    ("Tove Cattail", "rosy", "auburn", "bun", "freckles", "woman"),
]


def neighbour(number, skin, hair, look, over, kind):
    hair = HAIRS[hair]
    top = TOPS[number * 5 % len(TOPS)]
    crowns = {"bun": bun(hair), "balding": balding(hair), "kerchief": kerchief(hair, TOPS[number * 7 % len(TOPS)]),
              "cap": cap(hair, TOPS[(number * 5 + 3) % len(TOPS)]), "short": lambda: short_hair(hair),
              "parted": lambda: parted_hair(hair), "bob": lambda: parted_hair(hair), "long": lambda: parted_hair(hair)}
    manes = {"bob": bob_mane(hair), "long": long_mane(hair)}
    fronts = over.split()

    def front():
        if "wrinkles" in fronts:
            wrinkles()
        if "freckles" in fronts:
            freckles()
        if "spectacles" in fronts:
            spectacles(IRON if number % 2 else GOLD)
        if "moustache" in fronts:
            moustache(hair, 1 + number % 3)

    clothes = [lambda: bib(TOPS[(number + 4) % len(TOPS)], GOLD), satchel, lambda: lapels(WHITE, top),
               lambda: checks(WHITE), lambda: None][number % 5]
    collar = [lambda: round_collar(WHITE), lambda: shirt_collar(WHITE), lambda: neckerchief(YELLOW),
              lambda: round_collar(CREAM)][number % 4]
    woman = kind == "woman"
    return Person(SKINS[skin], hair, [BROWN, BLUE, FOREST, IRON][number % 4], top, clothes, crowns[look],
                  manes.get(look, nothing), front=front, collar=collar, build=0.92 if woman else 1.05,
                  jaw=0.5 if woman else 1.5, nose=1.1 if woman else 1.35, brow=1.4 if woman else 2.1, lashes=woman)


for number, (name, *traits) in enumerate(TOWNSFOLK, start=1):
    sprite(f"yonghu_tupian_{100 + number}", 200, 200,
           (picture, BACKDROPS[number * 3 % len(BACKDROPS)], bust, neighbour(number, *traits)), box=(100, 100),
           line=0.9)
