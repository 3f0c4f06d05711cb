"""Lists every template, written or generated, as a type of the QML module Orvale.

The types lie in a few modules that Orvale imports, each with a share of them. Qt checks every list that a document
imports for names given twice, comparing each name with all those before it, and does it again for each document that
it loads: one list of seven hundred names cost the title some 50 ms. Shared among the parts, the same check costs a
fraction of that, and every type is still found through `import Orvale`.
"""
import os
import zlib

from common import write_if_changed

PARTS = 8
# The first import wins, and QtQuick has a Sprite of its own.
LATER_IMPORTS = ["import Orvale.Engine", "import QtQuick"]


def type_name(template):
    """As TemplateLibrary::StemOf spells it."""
    name = template.stem.replace(" ", "").replace("-", "")
    return name[0].upper() + name[1:]


def part_of(name):
    """Fixed for each name, so that a new template moves no other."""
    return zlib.crc32(name.encode()) % PARTS


def entry(template, module):
    singleton = "singleton " if b"pragma Singleton" in template.read_bytes() else ""
    return f"{singleton}{type_name(template)} 1.0 {os.path.relpath(template, module)}"


def build(source, out):
    module = out / "qml" / "Orvale"
    templates = [path for root in (source, out) for path in (root / "templates").rglob("*.qml")]
    parts = [[] for _ in range(PARTS)]
    for path in sorted(templates, key=type_name):
        if path.name[0].isalpha():
            parts[part_of(type_name(path))].append(path)
    names = [f"Orvale.Part{index}" for index in range(PARTS)]
    for name, paths in zip(names, parts):
        folder = module / name.split(".")[1]
        lines = [f"module {name}"] + [entry(path, folder) for path in paths]
        write_if_changed(folder / "qmldir", "\n".join(lines) + "\n")
    header = ["module Orvale"] + [f"import {name}" for name in names] + LATER_IMPORTS
    write_if_changed(module / "qmldir", "\n".join(header) + "\n")
