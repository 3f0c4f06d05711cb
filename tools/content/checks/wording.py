"""Words that are untrue to the player who reads them.

Spanish speaks to the player without taking them for a man: a greeting or an address in the masculine is wrong for
half of those who read it. And an item's own description never says that it is ready to be handed over: the item
panel shows it beside the orders, where that reads as a word about the order, true only of the item it takes.
The game has one Spanish for every country that reads it: words and forms that only one country says are left out.
A resident who says what day it is says the player's own, which the game puts in for {0} (and yesterday for {1}):
a day written out is true one day in seven.
A sentence that an item's name is put into reads right for every name, one thing or a pair ("Pruning Shears"): it agrees
with the name in nothing, or names the item as "this item" / "el objeto" and agrees with that.
A button that takes the rewards shown beside it says so with one verb in each language, on its own or before "all".
Its English is one English, in the words for things that an American knows too.
"""
import re

from steps.texts import read_terms

# Forms that speak to the player, in the masculine, with a neutral way of saying the same.
MASCULINE_ADDRESS = re.compile(r"\b(?:[Bb]ienvenido|[Qq]uerido vecino)\b")
# Words and forms of one country alone, where the others say something else: the computer (neither ordenador nor
# equipo), the second person plural of Spain (its pronouns and its imperatives), its "Vale" for "all right" and its
# "Venga" for "come on"; and Spain's words for the town's things, where the others say alcancía, camioneta, panecillo,
# jugo, papa, alcaldía or a plain "sin dar golpe"; the room on a board or a shelf is espacio and a place is a lugar;
# and Spain's coins, lane, odds and ends, bucket, shop window, car and its parking, plaster, jumper, cream, sandwich,
# ticket, block of flats, slot in the storage, cake, matches, mop, scrubbing and cupcakes, its "pillar" for catching,
# "no vale" for "not allowed", "a por" for going to fetch, its "desbrozar" for weeding and "te lo piensas" for having
# second thoughts.
ONE_COUNTRY = re.compile(
    r"\b(?:[Oo]rdenador(?:es)?|[Vv]osotr[oa]s|[Vv]uestr[oa]s?|os|[Gg]uardad|[Mm]irad|[Vv]enid|[Tt]ened|[Hh]aced|[Dd]ecid)\b"
    r"|\b(?:[Hh]uchas?|[Ff]urgonetas?|[Bb]ollos?|[Zz]umos?|[Pp]atatas?|[Aa]yuntamientos?|[Pp]orterías?|[Tt]rastea\w*)\b"
    r"|\ba la bartola\b"
    r"|\b(?:[Ss]itios?|hacer hueco)\b"
    r"|\b(?:[Ee]ste|[Ee]se|otro|cualquier|[Ee]n este|[Dd]e este) equipo\b"
    r"|\b(?:[Cc]alderilla|[Cc]allejas?|[Tt]rastos?|[Cc]ubos?|[Ee]scaparates?|[Cc]oches?|[Aa]parca\w*|[Tt]iritas?)\b"
    r"|\b(?:[Jj]erséis?|[Jj]ersey|[Nn]ata|[Bb]ocadillos?|[Bb]illetes?|[Bb]loques? de pisos"
    r"|[Pp]ill(?:ar|ando|ado|as?|o|e)"
    r"|[Nn]o vale \w+r|huecos? (?:extra|fijo|más|para guardar)|[Tt]artas? (?:de boda|de cumpleaños|enorme|del))\b"
    r"|(?:^|[.!?¡¿]\s*)[Vv]ale(?:$|[.!,])"
    r"|(?:^|[.!?¡¿]\s*)[Vv]enga\b"
    r"|\b(?:a por|[Cc]erillas?|[Ff]regonas?|[Ff]reg(?:ar|ado)|[Ff]riega|[Mm]agdalenas?)\b"
    r"|\b(?:[Dd]esbroz\w*|[Tt]e lo piensas)\b"
)
# A resident telling what just happened says it in the simple past, as most countries speak: "he visto" is Spain's.
SPOKEN_PERFECT = re.compile(
    r"\b(?:[Hh]e|[Hh]as|[Hh]a|[Hh]emos|[Hh]an) "
    r"(?:\w+(?:ado|ido)|visto|hecho|puesto|escrito|dicho|vuelto|roto|abierto)\b"
)
SPOKEN = ("Dialogue/", "DLG_", "GuildChat_Resident")
# News of a state that still holds, which every country says so: the herons are back.
STILL_SO = {"GuildChat_Resident_06"}
# The English is one English, but not in the words for things that few outside Britain know by that name: pruning
# shears, a basket, a wrench, a cart, a closet, a sweater, an elevator.
BRITAIN_ONLY = re.compile(r"\b(?:[Ss]ecateurs|[Tt]rugs?|[Ss]panners?|[Tt]rolley|[Cc]upboard|[Jj]umpers?|[Tt]he lift)\b")
# A line that says what day it is today, by name.
TODAY_NAMED = {
    "en": re.compile(r"\b(?:[Ii]t's|[Ii]t is|[Tt]oday is|[Tt]oday's)(?: only| just)? "
                     r"(?:Monday|Tuesday|Wednesday|Thursday|Friday|Saturday|Sunday)\b"),
    "es": re.compile(r"\b(?:[Ee]s|[Hh]oy es)(?: solo| ya)? (?:lunes|martes|miércoles|jueves|viernes|sábado|domingo)\b"
                     r"|\b[Hh]oy(?: es)? (?:lunes|martes|miércoles|jueves|viernes|sábado|domingo)\b"),
}
# The terms whose {0} is an item's name, as the board, its panel and the item book fill them.
ITEM_NAMED = (
    "Popup_jewelcheck_unlock", "Popup_jewelcheck_bubble", "Popup_jewelcheck_speedup", "Recycle_JewelCheck",
    "Popup_itemsellcheck_lowlevel", "Popup_itemsellcheck_highlevel", "Handbook_WaitsInStack",
    "SpaceNotEnough_Tips_MergeCollect", "SpaceNotEnough_Tips_Collect",
    "SpaceNotEnough_Tips_02", "SpaceNotEnough_Tips_Sell", "SpaceNotEnough_Tips_MergeToss", "SpaceNotEnough_Tips_Toss",
    "SpaceNotEnough_Tips_02_WhileFull", "SpaceNotEnough_Tips_Sell_WhileFull",
    "SpaceNotEnough_Tips_MergeToss_WhileFull", "SpaceNotEnough_Tips_Toss_WhileFull",
    "Board_TimeSkipChestNotBegun_Tips", "Board_TimeSkipNothingWaits_Tips", "Board_BoosterChestNotBegun_Tips",
    "Quest_NeedSource",
)
# The name as the subject of a verb, or a word that stands for it and has a number (or in Spanish a gender).
NAME_AGREES = {
    "en": re.compile(r"\{0\}(?:</color>|”)? (?:is|was|has|does|makes|merges|waits)\b"),
    "es": re.compile(r"\{0\}(?:</color>|»)?:? (?:es|está|ya|se|tiene|no)\b"),
}
STANDS_FOR_NAME = {
    "en": re.compile(r"\b(?:it|its|they|them|their)\b(?!['’])"),
    "es": re.compile(r"\b\w+(?:ar|er|ir)l[oa]s?\b"),
}
# What a pronoun may stand for instead: the item, named as one thing.
THE_ITEM = {"en": re.compile(r"\b[Ii]tem\b"), "es": re.compile(r"\bobjeto\b")}
# Said by one resident to another man, by name.
TO_A_MAN = {"DLG_CityMan_420"}
# In Spanish "llevar" is to carry as well as to wear: "lista para llevar" reads as "ready to take to the order".
READY_TO_HAND_OVER = {
    "en": re.compile(r"\bready (?:to|for) (?:deliver|delivery|hand)", re.IGNORECASE),
    "es": re.compile(r"\blist[oa]s? para (?:llevar|entregar)\b", re.IGNORECASE),
}
# The buttons that take the rewards they stand by: a chapter's, the guild's energy, the bingo's at its end.
CLAIM_BUTTONS = ("SeasonPassPopup_btn_claim", "UIGuildEnergy_Claim", "UIGuildEnergy_ClaimAll", "UIGuildBingoOver_Claim")


def claim_verbs(terms):
    return {term: terms[term].split()[0] for term in CLAIM_BUTTONS if terms.get(term)}


def item_name_faults(language, term, text):
    if NAME_AGREES[language].search(text):
        yield f"{language} {term} makes a verb agree with an item's name, wrong for a pair: {text!r}"
    before = text.split("{0}")[0]
    if STANDS_FOR_NAME[language].search(text.split("{0}", 1)[-1]) and not THE_ITEM[language].search(before):
        yield f"{language} {term} has a word stand for an item's name, wrong for a pair: {text!r}"


def faults(content):
    folder = content.root / "content" / "texts"
    for language, ready in READY_TO_HAND_OVER.items():
        terms = read_terms(folder / language)
        verbs = claim_verbs(terms)
        if len(set(verbs.values())) > 1:
            yield f"{language} takes rewards with more than one verb: {verbs}"
        for term, text in sorted(terms.items()):
            if term.startswith("ItemDesc") and ready.search(text):
                yield f"{language} {term} says the item is ready to hand over: {text!r}"
            if term in ITEM_NAMED:
                yield from item_name_faults(language, term, text)
            if term.startswith(SPOKEN) and TODAY_NAMED[language].search(text):
                yield f"{language} {term} names the day it is, true one day in seven: {text!r}"
            if language == "es" and term not in TO_A_MAN and MASCULINE_ADDRESS.search(text):
                yield f"es {term} takes the player for a man: {text!r}"
            if language == "es" and ONE_COUNTRY.search(text):
                yield f"es {term} speaks the Spanish of one country: {text!r}"
            if language == "en" and BRITAIN_ONLY.search(text):
                yield f"en {term} names a thing as only Britain does: {text!r}"
            if language == "es" and term.startswith(SPOKEN) and term not in STILL_SO and SPOKEN_PERFECT.search(text):
                yield f"es {term} tells the past as Spain says it: {text!r}"
