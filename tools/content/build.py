#!/usr/bin/python3
"""Builds content/ into the form the game loads. Only what changed is redone.

usage: build.py [--out FOLDER] [STEP...]

A step is a module in steps/ with a function build(source, out), both pathlib.Path. Steps run in name order.
"""
import argparse
import fcntl
import importlib
import sys
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
ROOT = HERE.parent.parent


def main():
    known = sorted(path.stem for path in (HERE / "steps").glob("*.py"))
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, default=ROOT / "build" / "content")
    parser.add_argument("steps", nargs="*", metavar="STEP", help=", ".join(known))
    args = parser.parse_args()
    args.out.mkdir(parents=True, exist_ok=True)
    with open(args.out / ".lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        for step in args.steps or known:
            importlib.import_module(f"steps.{step}").build(ROOT / "content", args.out.resolve())


if __name__ == "__main__":
    main()
