"""Every name in a table, a template or a text lookup in the code stands for something."""
import re

from catalogue import stem_of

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
    "ShopDesign": {"term": "NameKey DescKey", "sprite": "ItemIcon", "shop good": "ItemKey",
                   "template": "PrefabName"},
    "Shop_InAppDesign": {"term": "NameKey DescKey", "sprite": "ItemIcon", "reward": "ItemKey",
                         "template": "PrefabName"},
    "VipLevelDesign": {"Shop_InAppDesign": "LevelSpecialPackKey", "reward": "LevelGift",
                       "sprite": "VIPLobbyObjectsKey"},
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
    "OrderActorDesign": {"sprite": "Actor", "term": "NameKey"},
    "ResidentGuildDesign": {"term": "NameKey"},
    "AdditionalItemRewardDesign": {"QuestDesign": "ConditionQuestId", "item": "RewardItems"},
    "MapAreaDesign": {"term": "NameKey CompleteDescKey", "reward": "CompleteRewardKey"},
    "LocalEventDesign": {"term": "NameKey", "area": "MarkAreaKey"},
    "DialogueDesign": {"CharacterDesign": "Actor", "term": "DescriptionKey", "dialogue": "SelectingGroup",
                       "area": "AreaName", "QuestDesign": "OpenQuest", "sprite": "BG",
                       "sound": "VoiceKey"},
    "CharacterDesign": {"term": "NameKey", "QuestDesign": "NeedCompleteQuets NameCheckQuest",
                        "area": "MovableAreas", "template": "Prefab", "dialogue": "NameCheckDialogueGroup"},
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
    "SeasonPassDesign": {"QuestDesign": "ConditionQuest", "LobbyEventDesign": "LobbyEvent",
                         "Shop_InAppDesign": "Inapp"},
    "SeasonPassStepDesign": {"reward": "Reward RewardVip", "item": "NeedItem"},
    "SeasonPassQuestDesign": {"need": "NeedItem", "reward": "Reward",
                              "SeasonPassQuestDesign": "CompleteOpenQuest"},
    "LocalEventDialogueQuestDesign": {"need": "NeedItem", "reward": "RewardItem AddRewardItem",
                                      "term": "DescriptionKey TitleKey", "CharacterDesign": "Actor",
                                      "LocalEventDesign": "LocalEventKey"},
}

# Table -> groups of list columns that run side by side.
PARALLEL = {
    "ReachingProductDesign": ["Items Probability", "ChargeTime ChargeAmount SpeedUpJewel"],
    "DisposableProductDesign": ["Items Probability", "Consumed ConsumedProbability"],
    "ChestDesign": ["Items Probability"],
    "VipLevelDesign": ["LevelGift LevelGistCount"],
    "ItemMixerDesign": ["NeedItem NeedCount"],
    "ShopDesign": ["ItemKey ItemCount", "ItemCountRandom ItemRandomChance"],
    "VipLevelDesign": ["LevelGift LevelGistCount"],
    "Shop_InAppDesign": ["ItemKey ItemCount"],
    "QuestDesign": ["NeedItem NeedItemCount", "Reward RewardCount"],
    "QuestOrderDesign": ["NeedItem NeedItemCount", "Reward RewardCount"],
    "CustomQuestDesign": ["NeedItem NeedItemCount", "Reward RewardItemCount"],
    "AdditionalItemRewardDesign": ["RewardItems RewardCount"],
    "ChangeableObjectDesign": ["NeedItemTypes NeedItemCounts", "ShowAlways ItemDurations"],
    "DialogueDesign": ["MoveCharacters AreaName AreaIndex"],
    "CharacterDesign": ["MovableAreas MovableAreasClearCondition"],
    "SeasonPassStepDesign": ["NeedItem NeedItemCount"],
    "SeasonPassQuestDesign": ["NeedItem NeedItemCount", "Reward RewardCount"],
    "LocalEventDialogueQuestDesign": ["NeedItem NeedItemCount", "RewardItem RewardItemCount",
                                      "AddRewardItem AddRewardItemCount"],
}

# Table of constants -> a pattern for its keys -> the column and the kind of name that such a row holds.
CONSTANTS = {
    "Game_BaseDesign": {
        "QuestId(Inventory|UnlockItem)|LemonTree_QuestId": ("Var_1", "QuestDesign"),
        "QuestId(Shop|Friends|Book)Open": ("Var_1", "QuestOrderDesign"),
        "InduceReview_FromQuest": ("Var_3", "QuestDesign"),
    },
    "Shop_BaseDesign": {
        "TabNameKey_.*": ("Var_0", "term"),
        "InApp_(Best|Most)Product": ("Var_1", "Shop_InAppDesign"),
        ".*_AppearQuest": ("Var_3", "QuestDesign"),
    },
}

# Files, the kind of name, and a pattern for where such a name is written out in full.
LITERALS = [
    ("content/templates/**/*.qml", "term", r'\b(?:term|\w+Term): "([^"]+)"(?!\s*\+)'),
    ("content/templates/**/*.qml", "sprite", r'\b(?:sprite|icon|popupPicture): "([^"]+)"(?!\s*\+)'),
    ("content/templates/**/*.qml", "sound", r'\b(?:play(?:ed)?(?:SFX|BGM)|sfx|voice): "([^"]+)"'),
    ("content/templates/**/*.qml", "template", r'\b\w+Prefab: "([^"]+)"'),
    ("content/templates/**/*.qml", "view", r'\b(?:opens|viewName): "([^"]+)"(?!\s*\+)'),
    ("content/templates/city_objects/life/**/*.qml", "QuestDesign", r"\b(?:quest|questId|\w+ableQuest): (\d+)"),
    ("content/templates/city_objects/life/**/*.qml", "dialogue", r"\bdialogueGroup: (\d+)"),
    ("content/town/*.json", "sound", r'"sound": "(?!None)([^"]+)"'),
    ("content/town/life/treasures.json", "QuestDesign", r'"(?:after|taken)": (\d+)'),
    ("content/town/life/treasures.json", "item", r'"(\w+_\d\d)": \d'),
    ("src/**/*.cpp", "template", r'\b(?:Instantiate|Spawn\w*|Prefab)(?:<\w+>)?\("([^"]+)"[,)]'),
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
        "sound": content.sounds,
        "template": content.templates,
        "view": {name.removeprefix("View") for name in content.templates},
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


def unknown_in_constants(content, known):
    for table, patterns in CONSTANTS.items():
        for pattern, (column, kind) in patterns.items():
            rows = [row for row in content.rows(table) if re.fullmatch(pattern, row["Key"])]
            if not rows:
                yield f"{table} has no row {pattern}"
            for row in rows:
                if not row[column] or any(name not in known[kind] for name in row.list(column)):
                    yield f"{table} {row['Key']}: {column} must name a {kind}"


def unknown_in_files(content, known):
    for files, kind, pattern in LITERALS:
        for path in sorted(content.root.glob(files)):
            for name in sorted(set(re.findall(pattern, path.read_text(encoding="utf-8")))):
                if (stem_of(name) if kind == "template" else name) not in known[kind]:
                    yield f"{path.relative_to(content.root)} names the unknown {kind} {name}"


def uneven_lists(content):
    for table, groups in PARALLEL.items():
        for row in content.rows(table):
            for group in groups:
                # More time for a local event grants no item: its one count is the minutes.
                if group == "ItemKey ItemCount" and row.get("PrefabName") == "ShopEventProlongItemView":
                    continue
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


def unstaged_speakers(content):
    """A scene that walks its cast to their places in the town walks there everyone who speaks in it, so that no
    speaker is only a portrait while the others stand in the town."""
    scenes = {}
    for row in content.rows("DialogueDesign"):
        scenes.setdefault(row["Group"], []).append(row)
    for group, rows in scenes.items():
        staged = {name for row in rows for name in row.list("MoveCharacters") if name not in ("0", "Camera")}
        if not staged:
            continue
        for speaker in dict.fromkeys(row["Actor"] for row in rows if row["Actor"]):
            if speaker not in staged:
                yield f"DialogueDesign {group}: {speaker} speaks but is not staged with the others"


def missing_pictures(content):
    names = [f"yonghu_tupian_{row['Index']}" for row in content.rows("ProfileImageDesign")]
    names += content.tables["MapAreaDesign"]
    for row in content.rows("CharacterDesign"):
        names += [f"{row['Illust']}_1"] + [f"{row['Prefab']}_{part}" for part in FIGURE_PARTS]
    return (f"the sprite {name} is missing" for name in names if name not in content.sprites)


def faults(content):
    known = known_names(content)
    yield from unknown_in_tables(content, known)
    yield from unknown_in_constants(content, known)
    yield from unknown_in_files(content, known)
    yield from uneven_lists(content)
    yield from broken_dialogues(content)
    yield from unstaged_speakers(content)
    yield from missing_pictures(content)
