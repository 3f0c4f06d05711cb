"""Parts that never change."""
from town.qml import sprite


def build(area):
    for part in area.layout["scenery"]:
        area.add("scenery", sprite(part))
