"""What the content steps share."""
import os
import sys
from pathlib import Path

# Keyed by content hash, so every checkout on the machine can share it.
CACHE = Path(os.environ.get("XDG_CACHE_HOME", Path.home() / ".cache")) / "orvale-build"


def write_if_changed(path, data):
    """Replaces the file atomically, and leaves it alone when it already holds the data."""
    data = data.encode() if isinstance(data, str) else data
    if path.exists() and path.read_bytes() == data:
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    temporary = path.with_name(f".{path.name}.{os.getpid()}")
    temporary.write_bytes(data)
    temporary.replace(path)


def read_rows(path):
    """The rows of a tab-separated file, without blank lines and # comments."""
    lines = path.read_text(encoding="utf-8").split("\n")
    return [line.split("\t") for line in lines if line.strip() and not line.startswith("#")]


def report(problem):
    """A slip that the build can work around. It is fatal when ORVALE_STRICT_CONTENT is set."""
    if os.environ.get("ORVALE_STRICT_CONTENT"):
        raise SystemExit(f"error: {problem}")
    print(f"warning: {problem}", file=sys.stderr)
