"""Every name in a table, a template or a text lookup in the code stands for something."""
import re

# Table -> the kind of name -> the columns that hold names of that kind. A kind that is not listed in
# known_names() is a table, and its names are that table's keys.
REFERENCES = {
    "ItemDesign": {"item": "Merge MergeSpawn1 MergeSpawn2 TimerChangeTarget", "ItemTapDesign": "ItemTap",
                   "ItemMixerDesign": "ItemMixer", "ChestDesign": "Chest",
                   "ReachingProductDesign": "ReachingProduct SelfReachingProduct",
                   "DisposableProductDesign": "DisposableProduct"},
    "ItemCategoryDesign": {"term": "NameKey DescriptionKey", "item": "GoodsOutput GoodsSource"},
    "ReachingProductDesign": {"item": "Items"},
    "DisposableProductDesign": {"item": "Items Consumed"},
    "ChestDesign": {"item": "Name Items"},
    "ItemMixerDesign": {"item": "NeedItem Merge"},
    "DailyAdsGiftDesign": {"item": "ItemKey"},
    "ShopDesign": {"term": "NameKey DescKey", "sprite": "ItemIcon", "shop good": "ItemKey"},
    "Shop_InAppDesign": {"term": "NameKey DescKey", "sprite": "ItemIcon", "reward": "ItemKey"},
    "FlashSaleDesign": {"item": "Key ItemKey"},
    "InAppFlashSaleDesign": {"Shop_InAppDesign": "Key"},
    "LevelDesign": {"item": "Reward"},
    "QuestDesign": {"need": "NeedItem", "reward": "Reward", "term": "Title Desc",
                    "QuestDesign": "CompleteOpenQuest NeedCompleteQuestToOpen CompleteSelectableQuest",
                    "dialogue": "OpenDialogue CompleteDialogue", "area": "OpenAreaKey CompleteAreaKey",
                    "MapAreaDesign": "AreaGroupKey", "LocalEventDesign": "LocalEvent"},
    "QuestOrderDesign": {"need": "NeedItem", "reward": "Reward",
                         "QuestOrderDesign": "CompleteOpenQuest NeedCompleteQuestToOpen"},
    "CustomQuestDesign": {"need": "NeedItem", "reward": "Reward", "term": "Title Desc",
                          "dialogue": "OpenDialogue CompleteDialogue"},
    "OrderActorDesign": {"sprite": "Actor"},
    "AdditionalItemRewardDesign": {"QuestDesign": "ConditionQuestId", "item": "RewardItems"},
    "MapAreaDesign": {"term": "NameKey CompleteDescKey", "reward": "CompleteRewardKey"},
    "LocalEventDesign": {"term": "NameKey", "area": "MarkAreaKey"},
    "DialogueDesign": {"CharacterDesign": "Actor", "term": "DescriptionKey", "dialogue": "SelectingGroup",
                       "area": "AreaName", "QuestDesign": "OpenQuest", "sprite": "BG"},
    "CharacterDesign": {"term": "NameKey", "QuestDesign": "NeedCompleteQuets NameCheckQuest",
                        "area": "MovableAreas"},
    "ChangeableObjectDesign": {"slot kind": "Key", "QuestDesign": "NeedCompleteQuest",
                               "item": "NeedItemTypes", "LobbyObjectDesign": "NeedLobbyObjects",
                               "dialogue": "AfterFirstSetDialogue", "CustomQuestDesign": "AfterCustomQuest",
                               "sprite": "DefaultAfterImages BaseLobbyObject"},
    "LobbyObjectDesign": {"area": "MapArea", "term": "NameKey PreviewKey",
                          "sprite": "IconKey RewardIconKey", "LobbyObjectDesign": "AdditionalLobbyObject"},
    "PeriodicalEventDesign": {"item": "LastItemType", "ItemCategoryDesign": "ItemCategory",
                              "LobbyObjectDesign": "LobbyObjectItem", "QuestDesign": "OpenQuest",
                              "dialogue": "StartDialogue",
                              "term": "BookBeforeFindDescKey BookDuringEventDescKey BookAfterFindDescKey "
                                      "BookAfterRewardFindDescKey"},
    "VipLevelDesign": {"Shop_InAppDesign": "LevelSpecialPackKey", "reward": "LevelGift",
                       "sprite": "VIPProfileImageKey VIPLobbyObjectsKey"},
    "ProfileImageDesign": {"term": "NameKey NeedDescKey", "MapAreaDesign": "NeedCompleteArea"},
}

# Table -> groups of list columns that run side by side.
PARALLEL = {
    "ReachingProductDesign": ["Items Probability", "ChargeTime ChargeAmount SpeedUpJewel"],
    "DisposableProductDesign": ["Items Probability", "Consumed ConsumedProbability"],
    "ChestDesign": ["Items Probability"],
    "VipLevelDesign": ["LevelGift LevelGistCount"],
    "ItemMixerDesign": ["NeedItem NeedCount"],
    "ShopDesign": ["ItemKey ItemCount"],
    "Shop_InAppDesign": ["ItemKey ItemCount"],
    "QuestDesign": ["NeedItem NeedItemCount", "Reward RewardCount"],
    "QuestOrderDesign": ["NeedItem NeedItemCount", "Reward RewardCount"],
    "CustomQuestDesign": ["NeedItem NeedItemCount", "Reward RewardItemCount"],
    "AdditionalItemRewardDesign": ["RewardItems RewardCount"],
    "ChangeableObjectDesign": ["NeedItemTypes NeedItemCounts", "ShowAlways ItemDurations"],
    "DialogueDesign": ["MoveCharacters AreaName AreaIndex"],
    "CharacterDesign": ["MovableAreas MovableAreasClearCondition"],
}

# The constants that hold the id of a feature's gate, and the table of that id.
GATES = {"QuestIdInventory": "QuestDesign", "QuestIdUnlockItem": "QuestDesign",
         "QuestIdShopOpen": "QuestOrderDesign", "QuestIdFriendsOpen": "QuestOrderDesign",
         "QuestIdBookOpen": "QuestOrderDesign", "LemonTree_QuestId": "QuestDesign"}

# Files, the kind of name, and a pattern for where such a name is written out in full.
LITERALS = [
    ("content/templates/**/*.qml", "term", r'\b(?:term|\w+Term): "([^"]+)"(?!\s*\+)'),
    ("content/templates/**/*.qml", "sprite", r'\b(?:sprite|icon): "([^"]+)"(?!\s*\+)'),
    ("src/game/**/*.cpp", "term", r'\bLocFormat\((?:[^",()]+, )?"([^"]+)"[,)]'),
]
NOTHING = "0"
FIGURE_PARTS = ("head", "body", "arm", "leg")


def known_names(content):
    needs = {*content.items, *content.enum("Currencies")}
    rewards = {*needs, *content.tables["LobbyObjectDesign"], "huoli_wuqiong"}
    return {
        **content.tables,
        "item": content.items,
        "need": needs,
        "reward": rewards,
        "shop good": {*rewards, "RandomItem"},
        "term": content.terms,
        "sprite": content.sprites,
        "area": content.areas,
        "slot kind": content.enum("ChangeableType"),
        "dialogue": {row["Group"] for row in content.rows("DialogueDesign")},
    }


def unknown_in_tables(content, known):
    for table, kinds in REFERENCES.items():
        for row in content.rows(table):
            for kind, columns in kinds.items():
                for column in columns.split():
                    for name in row.list(column):
                        if name != NOTHING and name not in known.get(kind, ()):
                            yield f"{table} {row['Key']}: {column} names the unknown {kind} {name}"
    for key, table in GATES.items():
        if content.tables["Game_BaseDesign"].get(key, {}).get("Var_1") not in known[table]:
            yield f"Game_BaseDesign {key} must name a row of {table}"


def unknown_in_files(content, known):
    for files, kind, pattern in LITERALS:
        for path in sorted(content.root.glob(files)):
            for name in sorted(set(re.findall(pattern, path.read_text(encoding="utf-8")))):
                if name not in known[kind]:
                    yield f"{path.relative_to(content.root)} names the unknown {kind} {name}"


def uneven_lists(content):
    for table, groups in PARALLEL.items():
        for row in content.rows(table):
            for group in groups:
                if len({len(row.list(column)) for column in group.split()}) > 1:
                    yield f"{table} {row['Key']}: the lists {group} differ in length"


def broken_dialogues(content):
    shown = {(row["Group"], row.number("Index")) for row in content.rows("DialogueDesign")}
    for row in content.rows("DialogueDesign"):
        group, index = row["Group"], row.number("Index")
        if not re.fullmatch(rf"Talk_{group}_{index}(_\d)?", row["Key"]):
            yield f"DialogueDesign {row['Key']}: the key does not match Group and Index"
        if index > 1 and (group, index - 1) not in shown:
            yield f"DialogueDesign {row['Key']}: the dialogue ends before this row"


def missing_pictures(content):
    names = [f"yonghu_tupian_{row['Index']}" for row in content.rows("ProfileImageDesign")]
    names += content.tables["MapAreaDesign"]
    for row in content.rows("CharacterDesign"):
        names += [f"{row['Illust']}_1"] + [f"{row['Prefab']}_{part}" for part in FIGURE_PARTS]
    return (f"the sprite {name} is missing" for name in names if name not in content.sprites)


def faults(content):
    known = known_names(content)
    yield from unknown_in_tables(content, known)
    yield from unknown_in_files(content, known)
    yield from uneven_lists(content)
    yield from broken_dialogues(content)
    yield from missing_pictures(content)
