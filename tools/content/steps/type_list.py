"""Lists every template, written or generated, as a type of the QML module Orvale."""
import os

from common import write_if_changed

# The first import wins, and QtQuick has a Sprite of its own.
HEADER = ["module Orvale", "import Orvale.Engine", "import QtQuick"]


def type_name(template):
    """As TemplateLibrary::StemOf spells it."""
    name = template.stem.replace(" ", "").replace("-", "")
    return name[0].upper() + name[1:]


def entry(template, module):
    singleton = "singleton " if b"pragma Singleton" in template.read_bytes() else ""
    return f"{singleton}{type_name(template)} 1.0 {os.path.relpath(template, module)}"


def build(source, out):
    module = out / "qml" / "Orvale"
    templates = [path for root in (source, out) for path in (root / "templates").rglob("*.qml")]
    entries = [entry(path, module) for path in sorted(templates, key=type_name) if path.name[0].isalpha()]
    write_if_changed(module / "qmldir", "\n".join(HEADER + entries) + "\n")
