"""What quests clear away and put up, with the dust and sparkles that go with it."""
from town.qml import Item, look, place

MOVING_STYLES = {"UpToDown", "DownToUp"}
PLANTS = {"Grass", "Tree", "Bushes", "Leaves", "Flower"}
TIMBER = {"Branches", "FallenTrees"}

# Seconds into each style at which the object bursts or lands. The others show their effects at once.
BURSTS_AT = {"UpToDown": 0.38, "DownToUp": 0.38, "Scale": 0.38, "ScaleUp": 0.38, "ScaleYoyo": 0.38, "Animation": 0.3}
LANDS_AT = {"UpToDown": 0.47, "DownToUp": 0.3, "Scale": 0.35, "ScaleUp": 0.7, "ScaleYoyo": 0.2, "Animation": 0.3}

EFFECT_WIDTH = 1.6  # Effects are drawn for an object this wide.
SMALLEST_EFFECT, LARGEST_EFFECT = 0.6, 2.0
FAINT_GROUND = -30  # Parched grass and whatever lies under it comes and goes quietly.


def debris(item_type):
    if item_type in PLANTS:
        return "FX_Leaves"
    return {"Water": "FX_Splash", "Soil": None, "Dust": None}.get(item_type, "FX_Chips" if item_type in TIMBER else "FX_Rubble")


def effects(area, part, style, appearing):
    if part.get("order", 0) <= FAINT_GROUND or style.startswith("CutOff"):
        return None
    left, bottom, right, top = area.box(part)
    size = min(max((right - left) / EFFECT_WIDTH, SMALLEST_EFFECT), LARGEST_EFFECT)
    delay = (LANDS_AT if appearing else BURSTS_AT).get(style, 0)

    def effect(key, height):
        return {"effectKey": key, "delay": delay, "localPos": [(left + right) / 2, height], "scaleValue": size}

    middle = (bottom + top) / 2
    if not appearing:
        return [effect(key, middle * 0.6) for key in ("FX_Dust", debris(part["type"])) if key]
    landing = {"Water": "FX_Splash"}.get(part["type"], "FX_Petals" if part["type"] in PLANTS else "FX_Landing")
    return [effect(landing, middle if landing == "FX_Petals" else 0), effect("FX_Sparkle", middle)]


def part_item(area, placeable, own):
    part = {key: placeable[key] for key in ("type", "appear", "disappear", "sound")} | own
    appearing = not placeable["on"]
    style = part["appear" if appearing else "disappear"]
    settings = {"active": False if appearing else None, "itemType": part["type"], "appear": part["appear"],
                "disappear": part["disappear"], "playSound": part["sound"],
                "appearEffects" if appearing else "disappearEffects": effects(area, part, style, appearing)}
    kind = "AnimatedPart" if "Animation" in (part["appear"], part["disappear"]) else "Part"
    position = place(part, placeable["marker"])
    if style not in MOVING_STYLES:
        return Item(kind, **look(part), **position, **settings)
    # Depth follows height on the screen, so a part that flies keeps its depth through a group that stays put.
    return Item("Node", Item(kind, **look(part), **settings), sortGroup=True, **position)


def build(area):
    for placeable in area.layout["placeables"]:
        x, y = placeable["marker"]
        parts = [part_item(area, placeable, part) for part in placeable["parts"]]
        area.add("placeables", Item("Placeable", *parts, name=f"{area.key}_{placeable['number']}",
                                    number=placeable["number"], initOnOff=placeable["on"], x=x, y=y,
                                    footOffset=[placeable["x"] - x, placeable["y"] - y]))
