"""Everything in content/, loaded once for the checks."""
import json
import re
from collections import defaultdict

from steps.boards import read_board
from steps.tables import read_records
from steps.texts import read_terms

# The column of an item that names a behaviour, and the table that describes it.
PRODUCERS = {
    "ReachingProduct": "ReachingProductDesign",
    "SelfReachingProduct": "ReachingProductDesign",
    "DisposableProduct": "DisposableProductDesign",
    "Chest": "ChestDesign",
}


class Row(dict):
    """A table row. An absent cell reads as empty."""

    def __missing__(self, column):
        return ""

    def list(self, column):
        return self[column].split(";") if self[column] else []

    def number(self, column):
        return int(self[column] or 0)

    def numbers(self, column):
        return [int(entry) for entry in self.list(column)]

    def amounts(self, names, counts):
        return list(zip(self.list(names), self.numbers(counts)))


class Content:
    def __init__(self, root, built):
        source = root / "content"
        self.root, self.built = root, built
        self.tables = defaultdict(dict)
        for path in sorted(source.glob("tables/**/*.tsv")):
            self.tables[path.stem].update({row["Key"]: Row(row) for row in read_records(path)[1]})
        self.items = {row["Name"]: row for row in self.rows("ItemDesign")}
        self.terms = read_terms(source / "texts" / "en")
        self.sprites = json.loads((built / "sprites.json").read_text(encoding="utf-8"))
        self.sounds = json.loads((built / "sounds.json").read_text(encoding="utf-8"))
        self.templates = {path.stem for path in source.glob("templates/**/*.qml")}
        self.boards = {path.stem: read_board(path) for path in sorted(source.glob("boards/*.tsv"))}
        self.layouts = {path.stem: json.loads(path.read_text(encoding="utf-8"))
                        for path in sorted(source.glob("town/*.json"))}
        self.areas = {key: layout for key, layout in self.layouts.items() if "placeables" in layout}

    def rows(self, table):
        return self.tables[table].values()

    def enum(self, name):
        """The members of one of the game's enums, as name -> number."""
        for path in self.root.glob("src/game/*/*.h"):
            code = re.sub(r"//.*", "", path.read_text(encoding="utf-8"))
            if found := re.search(rf"ORVALE_ENUM\(\s*{name},(.*?)\);", code, re.S):
                members, number = {}, -1
                for member, given in re.findall(r"(\w+)(?:\s*=\s*(-?\d+))?", found[1]):
                    number = members[member] = int(given) if given else number + 1
                return members
        raise SystemExit(f"no enum is named {name}")

    def behaviour(self, item, column, table):
        return self.tables[table].get(self.items[item][column], Row())

    def made_from(self, item):
        """Every item that this one can turn into or give."""
        row = self.items[item]
        made = [row[column] for column in ("Merge", "MergeSpawn1", "MergeSpawn2", "TimerChangeTarget")]
        made.append(self.behaviour(item, "ItemMixer", "ItemMixerDesign")["Merge"])
        for column, table in PRODUCERS.items():
            producer = self.behaviour(item, column, table)
            made += producer.list("Items") + producer.list("Consumed")
        return [name for name in made if name in self.items]


def stem_of(path):
    """The template that the game finds under a path such as "UI/View/View - Shop"."""
    return re.sub(r".*/|[ -]", "", path)


def closure(start, neighbours):
    """Everything that can be reached from `start`, itself included."""
    found, waiting = set(), list(start)
    while waiting:
        if (entry := waiting.pop()) not in found:
            found.add(entry)
            waiting += neighbours(entry)
    return found
