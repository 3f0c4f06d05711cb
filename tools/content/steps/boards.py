"""Turns the grids in content/boards/ into the templates that new boards start from."""
import json
from datetime import datetime, timedelta

from common import read_rows, write_if_changed

COLUMNS, ROWS = 7, 9
EMPTY, LOCKED, COVERED = ".", "!", "?"
# An item's creation time seeds its odds and keys its notification, so no two may share one.
FIRST_CREATED = datetime(2026, 1, 1)
CREATED_APART = timedelta(seconds=61)


def item_name(cell):
    return cell.lstrip(LOCKED + COVERED)


def read_board(path):
    """The cells of a board, as a list of rows."""
    rows = read_rows(path)
    if len(rows) != ROWS or any(len(row) != COLUMNS for row in rows):
        raise SystemExit(f"{path}: a board has {ROWS} rows of {COLUMNS} cells")
    return rows


def item_types(source):
    header, *rows = read_rows(source / "tables" / "board" / "ItemDesign.tsv")
    return {row[header.index("Name")]: int(row[0]) for row in rows}


def item_record(cell, item_type, serial):
    created = FIRST_CREATED + serial * CREATED_APART
    record = {"ItemType": item_type, "CreateTime": created.isoformat()}
    if cell.startswith((LOCKED, COVERED)):
        record["Lock"] = True
    if cell.startswith(COVERED):
        record["Visibility"] = 1
    return record


def template(path, types, first_serial):
    """The board as a list of columns."""
    columns = [[None] * ROWS for _ in range(COLUMNS)]
    for y, row in enumerate(read_board(path)):
        for x, cell in enumerate(row):
            if cell == EMPTY:
                continue
            if item_name(cell) not in types:
                raise SystemExit(f"{path}: no item is named {item_name(cell)}")
            serial = first_serial + y * COLUMNS + x
            columns[x][y] = item_record(cell, types[item_name(cell)], serial)
    return columns


def build(source, out):
    types = item_types(source)
    for number, path in enumerate(sorted((source / "boards").glob("*.tsv"))):
        columns = template(path, types, number * COLUMNS * ROWS)
        write_if_changed(out / "boards" / f"{path.stem}.json", json.dumps(columns))
