"""Every item has its row, its own picture, its texts, a source and a use."""
from catalogue import closure
from steps.boards import COVERED, EMPTY, LOCKED, item_name

RECHARGING = ("ReachingProduct", "SelfReachingProduct", "DisposableProduct")
GIFTS = [("LevelDesign", "Reward"), ("QuestDesign", "Reward"), ("QuestOrderDesign", "Reward"),
         ("MapAreaDesign", "CompleteRewardKey")]
WANTS = [("QuestDesign", "NeedItem"), ("QuestOrderDesign", "NeedItem"), ("CustomQuestDesign", "NeedItem"),
         ("ChangeableObjectDesign", "NeedItemTypes"), ("ItemMixerDesign", "NeedItem"),
         ("PeriodicalEventDesign", "LastItemType")]
BUBBLE_POPPERS = 1290
# Two pictures whose outlines and inner lines match this closely, once cropped and brought to one size, are one
# drawing scaled or recoloured. Items that share a composed part (a sack, a chest) with other contents stay well below.
LOOKALIKE_SIDE = 64
LOOKALIKE_OUTLINE = 0.9
LOOKALIKE_LINES = 0.9


def named_in(content, columns):
    return {name for table, column in columns for row in content.rows(table) for name in row.list(column)}


def missing_rows(content):
    for name, number in content.enum("ItemType").items():
        row = content.items.get(name)
        if number and not row:
            yield f"{name} has no row"
        elif row and not number == row.number("Key") == row.number("Type") + row.number("Level"):
            yield f"{name} must have the number {number}"
    for name in content.enum("ItemCategory").keys() - content.tables["ItemCategoryDesign"].keys():
        yield f"the category {name} has no row"
    tabs = {row.number("BookTagType") for row in content.rows("ItemCategoryDesign")} - {0}
    if tabs != set(range(1, len(tabs) + 1)):
        yield "the handbook's tabs have a gap"


def missing_looks(content):
    pictures = {}
    for name, row in content.items.items():
        recharges = any(row[column] for column in RECHARGING)
        for prefix in ["ItemName_", "ItemDesc_"] + ["ItemDescCooldown_"] * recharges:
            if prefix + name not in content.terms:
                yield f"{name} lacks the text {prefix}{name}"
        if name not in content.sprites:
            yield f"{name} has no sprite"
            continue
        twin = pictures.setdefault((content.built / "sprites" / f"{name}.png").read_bytes(), name)
        if twin != name:
            yield f"{name} has the same picture as {twin}"


def likeness(image):
    """The outline and the normalised inner lines of an item's picture, cropped to the item and resized."""
    import numpy as np
    from PIL import Image

    image = image.convert("RGBA")
    solid = np.nonzero(np.asarray(image)[:, :, 3] > 200)  # Leaves out the soft ground shadow.
    box = (solid[1].min(), solid[0].min(), solid[1].max() + 1, solid[0].max() + 1)
    pixels = np.asarray(image.crop(box).resize((LOOKALIKE_SIDE,) * 2, Image.BILINEAR), float) / 255
    brightness = pixels[:, :, :3] @ [0.3, 0.59, 0.11] * pixels[:, :, 3]
    lines = np.hypot(*np.gradient(brightness)).ravel()
    return pixels[:, :, 3].ravel() > 0.5, (lines - lines.mean()) / (lines.std() or 1)


def lookalikes(pictures):
    """Pairs of names, from name -> image, that are one drawing scaled or recoloured."""
    import numpy as np

    names = sorted(pictures)
    outlines, lines = (np.array(part) for part in zip(*(likeness(pictures[name]) for name in names)))
    outlines = outlines.astype(float)
    shared = outlines @ outlines.T
    areas = outlines.sum(axis=1)
    overlap = shared / (areas[:, None] + areas[None, :] - shared)
    alike = (overlap >= LOOKALIKE_OUTLINE) & (lines @ lines.T / lines.shape[1] >= LOOKALIKE_LINES)
    return [(names[i], names[j]) for i, j in zip(*np.nonzero(np.triu(alike, 1)))]


def lookalike_items(content):
    from PIL import Image

    pictures = {name: Image.open(content.built / "sprites" / f"{name}.png") for name in content.items
                if name in content.sprites}
    for first, second in lookalikes(pictures):
        yield f"{second} is the picture of {first}, only scaled or recoloured"


def comes_from_an_event(content, name):
    """Event points drop while their event runs, and harvests are the farm's own rewards."""
    tap = content.behaviour(name, "ItemTap", "ItemTapDesign")
    points = tap["LobbyEventXP"] or tap["HalloweenXP"] or tap["Winter21XP"]
    return points or content.items[name]["EventKey"] == "FarmQuest"


def without_source(content):
    start = named_in(content, GIFTS)
    start |= {item_name(cell) for board in content.boards.values() for row in board for cell in row}
    obtainable = closure(start & content.items.keys(), content.made_from)
    for name in content.items:
        if name not in obtainable and not comes_from_an_event(content, name):
            yield f"{name} has no source"


def without_use(content):
    wanted = named_in(content, WANTS)
    for name, row in content.items.items():
        acts = row["ItemTap"] or content.made_from(name) or row.number("Type") == BUBBLE_POPPERS
        # The side boards have no orders of their own, so there the top of a chain is for selling.
        sells = row["EventKey"] and row.number("SaleGold") > 0
        if not (acts or sells or name in wanted):
            yield f"{name} has no use"


def endless_timers(content):
    def target(name):
        return content.items[name].list("TimerChangeTarget") if name in content.items else []

    for name in content.items:
        if name in closure(target(name), target):
            yield f"{name} turns back into itself"


def flawed_boards(content):
    for board, rows in content.boards.items():
        for cell in sorted({cell for row in rows for cell in row} - {EMPTY}):
            item = content.items.get(item_name(cell))
            if not item:
                yield f"{board} holds the unknown item {cell}"
            elif cell.startswith((LOCKED, COVERED)) and not item["Merge"]:
                yield f"{board}: no merge can free {cell}"
    if EMPTY in content.boards["board_main"][-1]:
        yield "board_main: an empty cell in the last row could be used without the expansion"


def faults(content):
    for check in (missing_rows, missing_looks, lookalike_items, without_source, without_use, endless_timers, flawed_boards):
        yield from check(content)
