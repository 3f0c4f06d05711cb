"""Packs what content/delivery.tsv lists into remote/: the catalogue and its bundles.

A bundle is a gzipped JSON object of Base64 files, named by its SHA-256. Steps run in the order of
their names, and this one packs what the others have built.
"""
import base64
import gzip
import hashlib
import json

from common import read_rows, report, write_if_changed

QUALITIES = ["hd", "md", "sd"]


def keys_of(key, kind):
    """Every key and label that addresses an entry. One set of art serves all qualities."""
    if kind == "area":
        return [key, *QUALITIES, *(f"AtlasLobby_{key}_{quality}" for quality in QUALITIES)]
    return [key, "All"]


def pack(folders, patterns):
    files = {}
    for pattern in patterns:
        found = [(folder, path) for folder in folders for path in sorted(folder.glob(pattern))]
        if not found:
            report(f"delivery.tsv: no file matches {pattern}")
        for folder, path in found:
            files[str(path.relative_to(folder))] = base64.b64encode(path.read_bytes()).decode()
    return gzip.compress(json.dumps(files).encode(), mtime=0)


def build(source, out):
    remote = out / "remote"
    entries = []
    for key, kind, *files in read_rows(source / "delivery.tsv")[1:]:
        entry = {"key": key, "keys": keys_of(key, kind)}
        if files:
            bundle = pack([source, out], files[0].split(";"))
            entry.update(size=len(bundle), sha256=hashlib.sha256(bundle).hexdigest())
            write_if_changed(remote / f"{entry['sha256']}.bundle", bundle)
        entries.append(entry)
    write_if_changed(remote / "catalog.json", json.dumps({"entries": entries}))

    current = {entry.get("sha256") for entry in entries}
    for path in remote.glob("*.bundle"):
        if path.stem not in current:
            path.unlink()
