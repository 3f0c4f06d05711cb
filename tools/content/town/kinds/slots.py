"""Decoration slots. What each offers and costs is in the table ChangeableObjectDesign."""
import csv
from functools import cache

from town.qml import Code, Item

# By the family of a variant's sprite, deco_<family>_<variant>.
GROUNDS = {"bed": "deco_bed_empty", "crop": "deco_bed_empty"}
EXTRAS = {"bed": "BedButterfly", "fountain": "FountainDrops"}
SEASONAL = {"rare", "vip"}
SMALLEST_BOX = [-0.6, -0.4, 0.6, 1.0]  # The marker's.


@cache
def opening_quests(content):
    """The last quest that each kind of slot waits for."""
    lines = (content / "tables/decorations/ChangeableObjectDesign.tsv").read_text().splitlines()
    rows = csv.DictReader((line for line in lines if not line.startswith("#")), delimiter="\t")
    return {row["Key"]: int(row["NeedCompleteQuest"].split(";")[-1]) for row in rows}


def touch_box(area, slot, family):
    lefts, bottoms, rights, tops = zip(SMALLEST_BOX, *(area.box({"sprite": name}) for name in slot["variants"]))
    # A plinth is held by its front rim: the rest of it belongs to the slot that stands on it.
    return [min(lefts), min(bottoms), max(rights), -0.1 if family == "plinth" else max(tops)]


def build(area):
    for slot in area.layout.get("slots", []):
        family = slot["variants"][0].split("_")[1]
        item = Item("DecorationSlot", name=f"Slot_{area.key}_{slot['number']}", mapArea=area.key, number=slot["number"],
                    dataType=slot["type"], quest=opening_quests(area.content)[slot["type"]], x=slot["x"], y=slot["y"],
                    variants=slot["variants"], after=slot.get("after"), ground=GROUNDS.get(family),
                    pictureOrder=slot.get("order"), seasonal=family in SEASONAL or None,
                    box=touch_box(area, slot, family))
        if family in EXTRAS:
            extra = f"extra{slot['number']}"
            # Switched off, so that it does not hop with the picture.
            item.children.append(Item(EXTRAS[family], id=extra, active=False))
            item.properties["extras"] = [[Code(extra)]] * len(slot["variants"])
        area.add("slots", item)
