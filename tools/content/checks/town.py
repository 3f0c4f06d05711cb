"""The tables and the town's layouts agree, every story quest changes something in the town, and every map object
that the code offers stands somewhere in it."""
import re

from catalogue import Row
from town.kinds.life import FRONT_VIEWS

FEWEST_VARIANTS = 3
# The folders whose components are put on the town's objects, and the templates of those objects.
MAP_OBJECT_CODE = ("src/game/city_objects/conditions", "src/game/city_objects/map_objects")
TOWN_TEMPLATES = ("content/templates/city_objects", "content/templates/city")
# Map objects that cannot be placed yet, and what they wait for.
WAITING = {}


def numbered(content, area, kind):
    return {entry["number"]: entry for entry in content.areas.get(area, {}).get(kind, [])}


def sprites_in(node):
    if isinstance(node, dict):
        yield from (node[key] for key in ("sprite", "after") if key in node)
        yield from node.get("variants", [])
        node = list(node.values())
    if isinstance(node, list):
        for child in node:
            yield from sprites_in(child)


def missing_sprites(content):
    for key, layout in content.layouts.items():
        for name in sorted(set(sprites_in(layout)) - content.sprites.keys()):
            yield f"{key} shows the unknown sprite {name}"
        for part in layout.get("treasures", []):
            if FRONT_VIEWS.get(part["sprite"]) not in content.sprites:
                yield f"{part['key']}: its popup has no front view of {part['sprite']}"


def unseen_changes(content):
    switched, anchors = set(), {}
    for quest in content.rows("QuestDesign"):
        area, numbers = quest["CompleteAreaKey"], quest.numbers("CompleteObjIndexes")
        placeables = numbered(content, area, "placeables")
        if unknown := set(numbers) - placeables.keys() - {-1}:
            yield f"quest {quest['Key']}: {area} has no placeable {min(unknown)}"
            continue
        if quest.number("CompletePosIndex") not in [-1, *numbered(content, area, "spots")]:
            yield f"quest {quest['Key']}: {area} has no spot {quest['CompletePosIndex']}"
        if quest["Type"] != "Main":
            continue
        # A quest whose change already stands would complete itself, unpaid and unrewarded.
        changes = {(area, number) for number, wanted in zip(numbers, quest.list("CompleteObjOnOff"))
                   if number != -1 and placeables[number]["on"] != (wanted == "true")}
        if not changes - switched:
            yield f"quest {quest['Key']} changes nothing in the town"
        elif anchors.setdefault((area, numbers[0]), quest) is not quest:
            yield f"quest {quest['Key']} puts its marker on another quest's object"
        switched |= changes
    for area in content.areas:
        for number in numbered(content, area, "placeables"):
            if (area, number) not in switched:
                yield f"no quest switches placeable {number} of {area}"


def mismatched_slots(content):
    for area in content.areas:
        for number, slot in numbered(content, area, "slots").items():
            kind = content.tables["ChangeableObjectDesign"].get(slot["type"], Row())
            keys = kind.list("NeedLobbyObjects")
            if len(keys or kind.list("NeedItemTypes")) != len(slot["variants"]):
                yield f"{area} slot {number}: {slot['type']} must list each of its variants"
            if any(kind.numbers("ItemDurations")) and not kind["AfterCustomQuest"]:
                yield f"{area} slot {number} would stay withered: it has no AfterCustomQuest"
            for key, sprite in zip(keys, slot["variants"]):
                row = content.tables["LobbyObjectDesign"].get(key, Row())
                if (row["MapArea"], row.number("ChangeableIndex"), row["IconKey"]) != (area, number, sprite):
                    yield f"the decoration {key} must be {sprite} in {area} slot {number}"


def bare_areas(content):
    for area, layout in content.areas.items():
        if not any(len(slot["variants"]) >= FEWEST_VARIANTS for slot in layout["slots"]):
            yield f"{area} has no slot with {FEWEST_VARIANTS} variants to choose from"


def missing_spots(content):
    for row in content.rows("DialogueDesign"):
        for area, number in row.amounts("AreaName", "AreaIndex"):
            if area in content.areas and number not in numbered(content, area, "spots"):
                yield f"{row['Key']}: {area} has no spot {number}"


# A resident standing on a spot, as Hob is drawn, and an empty slot's sparkle, which invites a tap: in world units
# from the spot or the slot, left, right, below and above.
STANDING = (-0.4, 0.4, 0.0, 1.3)
SPARKLE = (-0.35, 0.35, 0.0, 1.0)


def spots_on_sparkles(content):
    """A resident who stands on a slot's sparkle hides what the player is asked to tap."""
    def box(area, entry, size):
        x, y = area["origin"][0] + entry["x"], area["origin"][1] + entry["y"]
        return x + size[0], x + size[1], y + size[2], y + size[3]

    areas = [(key, layout) for key, layout in sorted(content.areas.items()) if "origin" in layout]
    sparkles = [(key, slot["number"], box(layout, slot, SPARKLE)) for key, layout in areas
                for slot in layout.get("slots", [])]
    for key, layout in areas:
        for spot in layout.get("spots", []):
            body = box(layout, spot, STANDING)
            for area, number, sparkle in sparkles:
                if body[0] < sparkle[1] and sparkle[0] < body[1] and body[2] < sparkle[3] and sparkle[2] < body[3]:
                    yield f"{key}: a resident on spot {spot['number']} stands on the sparkle of {area}'s slot {number}"


def unused_map_objects(content):
    """A map object that no object of the town carries is one that no player ever meets."""
    registered = {name for folder in MAP_OBJECT_CODE for path in sorted((content.root / folder).glob("*.cpp"))
                  for name in re.findall(r"^ORVALE_COMPONENT\((\w+)\)", path.read_text(), re.MULTILINE)}
    used = {name for folder in TOWN_TEMPLATES for path in sorted((content.root / folder).rglob("*.qml"))
            for script in re.findall(r'\bscript: "([^"]*)"', path.read_text()) for name in script.split()}
    for name in sorted(registered - used - WAITING.keys()):
        yield f"no object of the town carries the map object {name}"
    for name in sorted(WAITING.keys() & used):
        yield f"{name} is in the town now: take it out of WAITING"


def faults(content):
    for check in (missing_sprites, unseen_changes, mismatched_slots, bare_areas, missing_spots, spots_on_sparkles,
                  unused_map_objects):
        yield from check(content)
