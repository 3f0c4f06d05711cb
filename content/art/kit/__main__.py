"""Runs one drawing script and prints the sprites it registers as JSON."""
import contextlib
import json
import runpy
import sys
from pathlib import Path

from .sprites import REGISTERED

script = Path(sys.argv[1])
sys.path.insert(0, str(script.parent))
with contextlib.redirect_stdout(sys.stderr):
    runpy.run_path(str(script), run_name="__main__")
json.dump(REGISTERED, sys.stdout)
