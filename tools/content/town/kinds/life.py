"""Treasures, animals and story moments. An area's own template is city_objects/life/areas/Life_<key>.qml."""

import json

from town.qml import Item, place

# What the treasure popup shows for each chest of the map: the same chest from the front.
FRONT_VIEWS = {"town_treasure": "treasure_chest_wooden", "town_treasure_jewelled": "treasure_chest"}


def treasure(part, contents):
    rewards = [{"key": key, "count": count} for key, count in contents["rewards"].items()]
    return Item("Treasure", key=part["key"], picture=part["sprite"], front=FRONT_VIEWS.get(part["sprite"]),
                quest=contents["after"], takenQuest=contents["taken"], currency=contents.get("currency"),
                cost=contents.get("cost"), rewards=rewards, **place(part))


def build(area):
    contents = json.loads((area.content / "town/life/treasures.json").read_text())
    for part in area.layout.get("treasures", []):
        area.add("life", treasure(part, contents[part["key"]]))
    if (area.content / f"templates/city_objects/life/areas/Life_{area.key}.qml").exists():
        area.add("life", Item(f"Life_{area.key}"))
    if area.layout["downloadable"]:
        area.add("life", Item("PutAsideDialogue", mapArea=area.key))
