"""The stories of the dialogue events: each walks from its first row to a row on every path.

- Old saves' places 5090-5200 and 5520-5630, in tens, are renumbered when a story loads: no row may stand there.
- A branch holds no choice of its own, and the story ends on a row on every path.
- Only requests pay progress rewards: a line passed on the way to a request from the board pays nothing.
- Each choice's options lead to a row of their own branch.
"""


def ints(cell):
    return [int(part) for part in cell.split(";") if part.strip()]


def faults(content):
    stories = {}
    for row in content.rows("LocalEventDialogueQuestDesign"):
        stories.setdefault(row["LocalEventKey"], []).append(row)
    for event, rows in stories.items():
        rows.sort(key=lambda row: int(row["Index"]))
        indexes = {int(row["Index"]) for row in rows}
        for row in rows:
            key, index = row["Key"], int(row["Index"])
            option = int(row["SelectableIndex"] or -1)
            branch = int(row["FromSelecting"] or 0)
            if index % 10 == 0 and (5090 <= index <= 5200 or 5520 <= index <= 5630):
                yield f"LocalEventDialogueQuestDesign {key}: the Index {index} is renumbered when a story loads"
            if option >= 0 and branch > 0:
                yield f"LocalEventDialogueQuestDesign {key}: a choice inside the branch {branch}"
            if option >= 0 and int(row["SelectingIndex"] or 0) not in indexes:
                yield f"LocalEventDialogueQuestDesign {key}: the option leads to no row"
            if row["AddRewardItem"] and not row["NeedItem"]:
                yield f"LocalEventDialogueQuestDesign {key}: progress rewards on a row that asks for nothing"
        last = rows[-1]
        if int(last["FromSelecting"] or 0) > 0 or int(last["SelectableIndex"] or -1) >= 0:
            yield f"LocalEventDialogueQuestDesign {last['Key']}: the story {event} ends inside a branch or a choice"
