"""Plays the campaign with only what is certain, to prove that every quest and order can be done.

The player here has the starting board and the rewards of quests and orders: no chests, level rewards,
shop, sales or diamonds. An item can be had once a generator of theirs makes it, or makes what merges into it.
"""
from collections import Counter

from catalogue import closure
from steps.boards import COVERED, EMPTY, LOCKED, item_name

FIRST_QUEST, FIRST_ORDER = "200000", "1000"


def starting_items(content):
    """What merging the uncovered items of the main board gives."""
    cells = Counter(cell for row in content.boards["board_main"][:-1] for cell in row)
    free = [cell for cell in cells if cell != EMPTY and not cell.startswith((LOCKED, COVERED))]

    def merged(name):
        paired = cells[LOCKED + name] or cells[name] > 1
        return content.items[name].list("Merge") if paired else []

    return closure(map(item_name, free), merged)


class Line:
    """The player's place in the quests or in the orders."""

    def __init__(self, noun, rows, first):
        self.noun, self.rows = noun, rows
        self.opened, self.completed = [first], set()

    def complete(self, key):
        self.opened.remove(key)
        self.completed.add(key)
        for follower in self.rows[key].list("CompleteOpenQuest"):
            fresh = follower in self.rows and follower not in self.completed and follower not in self.opened
            if fresh and self.completed.issuperset(self.rows[follower].list("NeedCompleteQuestToOpen")):
                self.opened.append(follower)


class Player:
    def __init__(self, content):
        self.content = content
        self.wallet = Counter()
        self.obtainable = set()
        for name in starting_items(content):
            self.receive(name, 1)

    def receive(self, name, count):
        if name not in self.content.items:
            self.wallet[name] += count
            return
        generator = self.content.behaviour(name, "ReachingProduct", "ReachingProductDesign")
        self.obtainable |= closure(generator.list("Items"), self.merges_into)

    def merges_into(self, name):
        return self.content.items[name].list("Merge") if name in self.content.items else []

    def level(self):
        return sum(row.number("Exp") <= self.wallet["XP"] for row in self.content.rows("LevelDesign"))

    def has(self, name, count):
        return name in self.obtainable if name in self.content.items else self.wallet[name] >= count

    def lacks(self, task):
        needs = task.amounts("NeedItem", "NeedItemCount")
        if not needs and task.number("NeedLevel") > self.level():
            return [f"level {task['NeedLevel']}"]
        return [f"{count} {name}" for name, count in needs if not self.has(name, count)]

    def advance(self, line):
        """Completes the oldest open task that can be done, if there is one."""
        for key in line.opened:
            task = line.rows[key]
            if not self.lacks(task):
                for name, count in task.amounts("NeedItem", "NeedItemCount"):
                    self.wallet[name] -= count
                for name, count in task.amounts("Reward", "RewardCount"):
                    self.receive(name, count)
                line.complete(key)
                return True
        return False


def faults(content):
    # A local event opens its own quests, and those of treasures never open.
    story = {key: row for key, row in content.tables["QuestDesign"].items()
             if row["Type"] not in ("EventOpen", "Treasure")}
    quests = Line("quest", story, FIRST_QUEST)
    orders = Line("order", content.tables["QuestOrderDesign"], FIRST_ORDER)
    player = Player(content)
    while player.advance(quests) or player.advance(orders):
        pass

    for line in (quests, orders):
        for key in line.opened:
            yield f"{line.noun} {key} cannot be done: it needs {', '.join(player.lacks(line.rows[key]))}"
        unreached = [key for key in line.rows if key not in line.completed and key not in line.opened]
        if unreached:
            yield f"{len(unreached)} {line.noun}s never open, the first being {unreached[0]}"
    for quest in content.rows("CustomQuestDesign"):
        if lacking := player.lacks(quest):
            yield f"custom quest {quest['Key']} cannot be done: it needs {', '.join(lacking)}"
