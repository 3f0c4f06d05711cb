"""Where characters stand."""
from town.qml import Item


def build(area):
    for spot in area.layout["spots"]:
        x, y = spot["x"], spot["y"]
        area.add("spots", Item("CharacterSpot", number=spot["number"], x=x, y=y,
                               path=[[step_x - x, step_y - y] for step_x, step_y in spot["from"]],
                               characters=spot.get("characters"), needQuests=spot.get("quests"),
                               expressions=spot.get("expressions")))
