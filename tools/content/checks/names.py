"""One place, one name: the story's places, events and characters are written one way in every text of both languages.

The names are the name terms that the tables give the town's areas, the local events and the characters. A text that
names a place or an event in one language names it in the other as well, by that language's name, whatever its case
("the old fort" is the Old Fort): a lesson that calls the Lemon Orchard "the lemon grove" in English and "El Limonar"
in Spanish names one place two ways. A character's name may be a plain word too ("Iris", "Pip"), so of the
characters only an English name that Spanish changes is looked for, in Spanish texts ("Biscuit", who is Galleta).
"""
import re

from steps.texts import read_terms

# The tables and columns whose terms are names of the story.
NAME_COLUMNS = {"MapAreaDesign": "NameKey", "LocalEventDesign": "NameKey", "CharacterDesign": "NameKey"}
# The words that go before a name without being part of it.
ARTICLES = re.compile(r"^(?:The|El|La|Los|Las)\s+")


def core(name):
    return ARTICLES.sub("", name.strip())


def pattern(name):
    return re.compile(r"(?<!\w)" + re.escape(name) + r"(?!\w)", re.IGNORECASE)


def names_of(content, terms):
    """Each name term of the story, and whether it names a place or an event rather than a character."""
    for table, column in NAME_COLUMNS.items():
        for row in content.rows(table):
            term = row.get(column)
            if term and term in terms["en"] and term in terms["es"]:
                yield term, table != "CharacterDesign"


def faults(content):
    folder = content.root / "content" / "texts"
    terms = {language: read_terms(folder / language) for language in ("en", "es")}
    shared = sorted(set(terms["en"]) & set(terms["es"]))
    for term, place in sorted(dict(names_of(content, terms)).items()):
        names = {language: terms[language][term] for language in terms}
        if not place:
            # A character's own name may be a plain word too ("Iris", "Pip"): only an English name that Spanish
            # changes is looked for, in the Spanish texts.
            if names["es"] != names["en"]:
                english = re.compile(r"(?<!\w)" + re.escape(names["en"]) + r"(?!\w)")
                for other in shared:
                    if other != term and english.search(terms["es"][other]):
                        yield f"es {other} keeps the English name {names['en']!r}: {terms['es'][other]!r}"
            continue
        found = {language: pattern(core(names[language])) for language in terms}
        for other in shared:
            if other == term:
                continue
            texts = {language: terms[language][other] for language in terms}
            named = {language: bool(found[language].search(texts[language])) for language in terms}
            if named["en"] != named["es"]:
                says, lacks = ("en", "es") if named["en"] else ("es", "en")
                yield (f"{other} names {names[says]!r} in {says} but not in {lacks}: "
                       f"{texts['en']!r} / {texts['es']!r}")
