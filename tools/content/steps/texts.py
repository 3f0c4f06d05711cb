"""Packs content/texts/<code>/*.tsv into lang/langpack_<language>.json, one object of terms each.

content/texts/languages.tsv lists the folders and the names of their languages.
"""
import json
import re

from common import read_rows, report, write_if_changed


def read_terms(folder):
    terms, origins = {}, {}
    for path in sorted(folder.glob("**/*.tsv")):
        for term, *text in read_rows(path):
            if len(text) != 1:
                report(f"{path}: {term} needs exactly one tab")
            if term in terms:
                report(f"{path}: {term} is already defined in {origins[term].name}")
                continue
            terms[term] = " ".join(text).replace("\\n", "\n")
            origins[term] = path
    return terms


def check_arguments(code, terms, english):
    """A translation that asks for an argument which the game does not pass would fail on screen."""
    def arguments(text):
        return set(re.findall(r"\{(\d+)", text))

    for term, text in terms.items():
        if term in english and arguments(text) - arguments(english[term]):
            report(f"texts/{code}: {term} has an argument that the English text lacks")


def write_json(path, value):
    write_if_changed(path, json.dumps(value, ensure_ascii=False, indent=0, sort_keys=True))


def build(source, out):
    languages = read_rows(source / "texts" / "languages.tsv")
    packs = {code: read_terms(source / "texts" / code) for code, _ in languages}
    for code, name in languages:
        terms = packs[code]
        check_arguments(code, terms, packs["en"])
        write_json(out / "lang" / f"langpack_{name.lower()}.json", terms)
    write_json(out / "lang" / "languages.json", [name for _, name in languages])
    write_json(out / "lang" / "codes.json", {name: code for code, name in languages})
