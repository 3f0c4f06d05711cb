"""Packs content/tables into gde_data.json, an object that maps each table's name to its text.

Files of one name in several folders are joined. The packer knows no column types: the game
converts each cell by the type of the record member that reads it.
"""
import json
from collections import defaultdict

from common import read_rows, report, write_if_changed


def read_records(path):
    """The column names of a file, and each of its rows as a dictionary."""
    header, *rows = [[cell.strip() for cell in row] for row in read_rows(path)] or [["Key"]]
    if header[0] != "Key":
        raise SystemExit(f"{path}: the first column must be Key")
    for row in rows:
        if any(row[len(header):]):
            report(f"{path}: row {row[0]} has more cells than there are columns")
    return header, [dict(zip(header, row)) for row in rows]


def join(paths):
    columns, records = {}, {}
    for path in paths:
        header, rows = read_records(path)
        columns.update(dict.fromkeys(header))
        for row in rows:
            if records.setdefault(row["Key"], row) is not row:
                report(f"{path}: the key {row['Key']} is already taken")
    lines = [columns] + [[row.get(name, "") for name in columns] for row in records.values()]
    return "\n".join("\t".join(cells).rstrip("\t") for cells in lines)


def build(source, out):
    files = defaultdict(list)
    for path in sorted(source.glob("tables/**/*.tsv")):
        files[path.stem].append(path)
    tables = {name: join(paths) for name, paths in sorted(files.items())}
    write_if_changed(out / "gde_data.json", json.dumps(tables, ensure_ascii=False, indent=0))
