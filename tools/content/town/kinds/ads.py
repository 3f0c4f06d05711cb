"""Where the gifts for watching an ad may appear."""
from town.qml import Item, place


def build(area):
    for number, part in enumerate(area.layout["ads"]):
        area.add("ads", Item("AdSpot", name=f"AdSpot_{area.key}_{number}", mapKey=area.key, picture=part["sprite"],
                             **place(part)))
