"""Every language has every term, and no more: a term missing in one would show its key to those players."""
from steps.texts import read_terms


def faults(content):
    folder = content.root / "content" / "texts"
    languages = [line.split("\t")[0] for line in (folder / "languages.tsv").read_text(encoding="utf-8").splitlines()
                 if line and not line.startswith("#")]
    english = set(content.terms)
    for language in languages:
        if language == "en":
            continue
        terms = set(read_terms(folder / language))
        for term in sorted(english - terms):
            yield f"{language} lacks the term {term}"
        for term in sorted(terms - english):
            yield f"{language} has the term {term}, which English lacks"
