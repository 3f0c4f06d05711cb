#!/usr/bin/python3
"""Checks that the content is whole and that the campaign can be played to its end.

usage: check.py [--out FOLDER] [CHECK...]

A check is a module in checks/ with a function faults(content) that yields one text for each fault.
"""
import argparse
import importlib
import subprocess
import sys
from pathlib import Path

sys.dont_write_bytecode = True
HERE = Path(__file__).resolve().parent
ROOT = HERE.parent.parent


def main():
    from catalogue import Content

    known = sorted(path.stem for path in (HERE / "checks").glob("*.py"))
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, default=ROOT / "build" / "content")
    parser.add_argument("checks", nargs="*", metavar="CHECK", help=", ".join(known))
    args = parser.parse_args()
    subprocess.run([sys.executable, HERE / "build.py", "--out", args.out, "art", "sounds"], check=True)

    content = Content(ROOT, args.out)
    faults = [f"{name}: {fault}" for name in args.checks or known
              for fault in importlib.import_module(f"checks.{name}").faults(content)]
    print("\n".join(faults + [f"content: {len(faults)} faults"]))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
