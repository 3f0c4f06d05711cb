"""Turns the layouts in content/town/ into templates: Town.qml, and Area_<key>.qml for each area. See docs/city.md."""
import json

from common import write_if_changed
from town.area import Area
from town.ground import town
from town.qml import document


def build(source, out):
    layouts = {path.stem: json.loads(path.read_text()) for path in sorted((source / "town").glob("*.json"))}
    ground = layouts.pop("Ground")
    sprites = json.loads((out / "sprites.json").read_text())

    roots = {f"Area_{key}": Area(layout, sprites, source).build() for key, layout in layouts.items()}
    roots["Town"] = town(ground, layouts)

    folder = out / "templates" / "town"
    for name, root in roots.items():
        write_if_changed(folder / f"{name}.qml", document(root))
    for path in folder.glob("*.qml"):
        if path.stem not in roots:
            path.unlink()
