"""Words that are untrue to the player who reads them.

Spanish speaks to the player without taking them for a man: a greeting or an address in the masculine is wrong for
half of those who read it. And an item's own description never says that it is ready to be handed over: the item
panel shows it beside the orders, where that reads as a word about the order, true only of the item it takes.
The game has one Spanish, Spain's, in words that the other countries read plainly too: where Spain has a word or a
form of its own, the game says it and not the one of the Americas.
A resident who says what day it is says the player's own, which the game puts in for {0} (and yesterday for {1}):
a day written out is true one day in seven.
A sentence that an item's name is put into reads right for every name, one thing or a pair ("Pruning Shears"): it agrees
with the name in nothing, or names the item as "this item" / "el objeto" and agrees with that.
A button that takes the rewards shown beside it says so with one verb in each language, on its own or before "all".
Its English is one English, in the words for things that an American knows too.
Both read as people talk: the English says "It's" and "That's" where a person would, outside a written note that a
resident reads out; the Spanish names its subject where it stands, not tagged on after a comma ("Está muy húmedo, ese
buzón."), and says things as Spain says them rather than word for word from English ("¿Quién necesita una mano?").
A tip is a sentence, not a heading with its answer after a colon ("Where to get “X”: from the “Y”."), and two words that
name one thing ("post box") keep to one line.
"""
import re

from steps.texts import read_terms

# Forms that speak to the player, in the masculine, with a neutral way of saying the same.
MASCULINE_ADDRESS = re.compile(r"\b(?:[Bb]ienvenido|[Qq]uerido vecino)\b")
# The Spanish is Spain's, and reads plainly in the other countries too: where Spain has a word of its own, the game
# says that word and not the one of the Americas. The computer is an ordenador, a press held down is pulsado, a money
# box a hucha; the town's juice, potatoes, bucket, plaster, jumper, ticket, matches, lighter, mop, scrubbing, cupcakes,
# town hall, cars and parking, grass and van are Spain's; "ustedes" and its imperatives are vosotros, and "apurar"
# is hurrying only across the ocean.
AMERICAS = re.compile(
    r"\b(?:[Cc]omputadoras?|[Pp]resion(?:a|as|ad[oa]s?|ar|e)|[Aa]lcancías?|[Cc]elular(?:es)?|[Uu]stedes)\b"
    r"|\b(?:[Jj]ugos?|[Pp]apas|[Pp]apa de|[Bb]aldes?|[Cc]uritas?|[Ss]uéter(?:es)?|[Bb]oletos?|[Ff]ósforos?)\b"
    r"|\b(?:[Ee]ncendedor(?:es)?|[Tt]rapeador(?:es)?|[Rr]estreg\w*|[Pp]astelitos?|[Aa]lcaldías?|[Aa]utos)\b"
    r"|\b(?:[Ee]staciona(?:r|do|miento)?|[Pp]asto|[Cc]amionetas?|[Aa]pur(?:ar|ando|a el))\b"
    r"|(?:^|[,.!?¡¿]\s*)(?:[Gg]uarden|[Mm]iren|[Vv]engan|[Pp]asen|[Tt]engan)\b|\blos declaro\b"
)
# A resident or a notice telling what has just happened says it in the perfect, as Spain speaks: "lo has logrado",
# not "lo lograste". The simple past stays for what lies further back ("viniste el verano que cumpliste cuatro").
JUST_NOW_PRETERITE = re.compile(
    r"(?:^|[.!?¡¿]\s*)(?:[Yy]a )?(?:[Ll][oa] |[Tt]e l[oa] |[Tt]e )?(?!(?:[Ii]n|[Rr]e|[Cc]on|[Pp]er|[Aa])sist|[Ee]xist)"
    r"[A-ZÁÉÍÓÚa-záéíóú]\w*(?:aste|iste)\b(?! hace (?!poco))"
)
# Spanish writes a name or a title with one capital, on its first word, besides the proper names inside it: "La vieja
# verja", "Pase de Pascua", "la plaza de la Fuente". Two capitals in a row are English title case, but for the names
# of people, festivals, a shop, a guild and a nickname, whose every word is their own.
TITLE_CASE = re.compile(r"(?:^|(?<=[a-záéíóúñ,] ))((?:(?:El|La|Los|Las) )?[A-ZÁÉÍÓÚ][a-záéíóúñ]+ "
                        r"(?:(?:de|del|de la|de las|y|a|en) )?([A-ZÁÉÍÓÚ][a-záéíóúñ]+))")
PROPER_WORDS = {"Orvale", "Pascua", "Navidad", "Halloween", "Fuente", "Wren", "Theo", "Felix", "Iris", "Okoro",
                "Birch", "Otto", "Pomfrey", "Tansley", "Ashby", "Odile", "Hob", "Marnie", "Pip", "Clem"}
OWN_NAMES = ("Feria de las Flores", "La Segunda Tetera", "Barcas La Garza", "El Viejo Molino", "Faroles del Lago",
             "Junco y Serbal", "Pájaro Azul")


def title_case(text):
    for own in OWN_NAMES:
        text = text.replace(own, "")
    return [match.group(1) for match in TITLE_CASE.finditer(text) if match.group(2) not in PROPER_WORDS]


# The terms that residents speak.
SPOKEN = ("Dialogue/", "DLG_", "GuildChat_Resident")
# Texts whose simple past tells of long ago.
LONG_AGO = {"Dialogue/DialogueTalk_1714000_2", "Dialogue/DialogueTalk_700001_2", "Dialogue/DialogueTalk_905000_2",
            "QuestName_14050"}
# The English is one English, but not in the words for things that few outside Britain know by that name: pruning
# shears, a basket, a wrench, a cart, a closet, a sweater, an elevator.
BRITAIN_ONLY = re.compile(r"\b(?:[Ss]ecateurs|[Tt]rugs?|[Ss]panners?|[Tt]rolley|[Cc]upboard|[Jj]umpers?|[Tt]he lift)\b")
# "It is" and "That is" opening a sentence or what someone says, where a person says "It's" and "That's". A written note read out keeps its
# own voice, so quoted words are left out; "it is" closing a clause ("just as it is") has no short form.
UNCONTRACTED = re.compile(r"(?:^|(?<=[.!?:] )|(?<=\n))(?:(?:So|Now|And|But) (?:it|that)|It|That) is (?=[a-z])"
                          r"|\bsays (?:it|that) is (?=[a-z])")
QUOTED = re.compile(r"“[^”]*”|\"[^\"]*\"")
# A sentence that opens on its verb and tags its subject on after a comma: "Está muy húmedo, ese buzón."
DISLOCATED_SUBJECT = re.compile(r"(?:^|(?<=[.!?] )|(?<=\n))[¡¿]?(?:Está|Es|Son|Están|Estaba|Era|Tiene|Parece|Queda)\b"
                                r"[^.!?,\n]*, (?:es|est|aquel)[a-z]* [a-záéíóúñ]+[.!?…]")
# English said word for word in Spanish: a hand that is needed is one that someone lends ("echar una mano"), "that's
# good" is "qué bueno", a silly goose is "boba", nothing is brought "closer to how it was" ("a como era"), nothing "says
# home like" anything, weeds that have had a good run have lived it up, not had a lucky streak, and "no pressure" is
# "sin presión".
CALQUES = re.compile(r"\bnecesit\w* una mano\b|\b[Ee]so es bueno\b|\bcomo una gansa\b|\ba como (?!si\b)"
                     r"|\b[Nn]ada dice \w+ como\b|\btenido una buena racha\b|\b[Nn]inguna presión\b")
# A heading and its answer after a colon, where a tip should say it in a sentence.
HEADING_TIP = {
    "en": re.compile(r"\b(?:Where|How|When|What) to [^.!?:\n]+: "),
    "es": re.compile(r"\b(?:[Dd]ónde|[Cc]ómo|[Cc]uándo|[Qq]ué) [a-záéíóúñ]+r\b[^.!?:\n]*: "),
}
# Two words that name one thing, held on one line by a no-break space: "post / box!" on two lines reads as two things.
ONE_THING = re.compile(r"\b[Pp]ost box\b")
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


def speech_faults(language, term, text):
    if language == "en" and UNCONTRACTED.search(QUOTED.sub("", text)):
        yield f"en {term} says \"It is\" or \"That is\" where a person says \"It's\" or \"That's\": {text!r}"
    if language == "en" and ONE_THING.search(text):
        yield f"en {term} lets two words that name one thing break across lines: {text!r}"
    if language == "es" and DISLOCATED_SUBJECT.search(text):
        yield f"es {term} tags its subject on after a comma: {text!r}"
    if language == "es" and CALQUES.search(text):
        yield f"es {term} says an English phrase word for word: {text!r}"
    if HEADING_TIP[language].search(text):
        yield f"{language} {term} gives a heading and its answer instead of a sentence: {text!r}"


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
            if language == "es" and title_case(text):
                yield f"es {term} writes {title_case(text)[0]!r} in English title case: {text!r}"
            if language == "es" and AMERICAS.search(text):
                yield f"es {term} speaks the Spanish of the Americas, not Spain's: {text!r}"
            if language == "en" and BRITAIN_ONLY.search(text):
                yield f"en {term} names a thing as only Britain does: {text!r}"
            yield from speech_faults(language, term, text)
            if language == "es" and term not in LONG_AGO and JUST_NOW_PRETERITE.search(text):
                yield f"es {term} tells what has just happened in the simple past: {text!r}"
