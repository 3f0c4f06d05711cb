"""Writes BuildInfo.txt. The build number counts the commits, and is 0 outside a git checkout."""
import json
import subprocess

from common import write_if_changed


def git(source, *args):
    try:
        result = subprocess.run(["git", "-C", source, *args], capture_output=True, text=True)
    except FileNotFoundError:
        return ""
    return result.stdout.strip()


def build(source, out):
    settings = json.loads((source / "settings.json").read_text())
    fields = {
        "AppVersion": settings["version"],
        "BuildNumber": git(source, "rev-list", "--count", "HEAD") or 0,
        "BuildDate": git(source, "log", "-1", "--format=%cs"),
        "ProductName": "Orvale",
    }
    lines = ["[BuildInfo]"] + [f"{key}: {value}" for key, value in fields.items()]
    write_if_changed(out / "BuildInfo.txt", "\n".join(lines) + "\n")
