"""The yards in which the town shows what the farm's barn and the garden's shed hold."""
from town.qml import Item, place


def build(area):
    for number, yard in enumerate(area.layout.get("storage", [])):
        area.add("storage", Item("StorageYard", name=f"StorageYard_{area.key}_{number}", board=yard["board"],
                                 **place(yard)))
