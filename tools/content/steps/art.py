"""Plain SVGs and drawing scripts -> sprites/NAME.png and sprites.json.

A script's output and each PNG are cached by content hash, so only what changed is redone.
"""
import hashlib
import json
import os
import shutil
import subprocess
import sys
import threading
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from pathlib import Path
from xml.etree import ElementTree

from common import CACHE, write_if_changed

STORE = CACHE / "art"
JOBS = int(os.environ.get("ORVALE_JOBS") or os.cpu_count())
OWN_SOURCE = Path(__file__).read_bytes()


@dataclass
class Sprite:
    name: str
    origin: Path
    digest: str
    size: list
    pivot: list
    border: list
    density: float

    @property
    def svg(self):
        return STORE / "svg" / f"{self.digest}.svg"

    @property
    def png(self):
        return STORE / "png" / f"{self.digest}.png"


def digest_of(*chunks):
    return hashlib.sha1(b"\0".join(chunks)).hexdigest()


def store(path, data):
    """Adds a cache entry; other threads and checkouts may be adding the same one."""
    path.parent.mkdir(parents=True, exist_ok=True)
    temporary = path.with_name(f".{path.name}.{os.getpid()}.{threading.get_ident()}")
    temporary.write_bytes(data)
    temporary.replace(path)


def numbers(text):
    values = [float(word.removesuffix("px")) for word in text.split()]
    return [int(value) if value.is_integer() else value for value in values]


def describe(name, svg, origin):
    """Caches one SVG and returns what its root element says of it."""
    try:
        root = ElementTree.fromstring(svg)
        size = numbers(f"{root.attrib['width']} {root.attrib['height']}")
    except (ElementTree.ParseError, KeyError, ValueError) as error:
        sys.exit(f"{origin}: {name} is not an SVG with a width and a height ({error})")
    digest = digest_of(svg)
    store(STORE / "svg" / f"{digest}.svg", svg)
    return {
        "name": name,
        "digest": digest,
        "size": size,
        "pivot": numbers(root.get("data-pivot", "0.5 0.5")),
        "border": numbers(root.get("data-border", "0 0 0 0")),
        "density": float(root.get("data-density", 1)),
    }


def run_script(art, script):
    """The (name, SVG) pairs that a drawing script registers."""
    result = subprocess.run([sys.executable, "-B", "-m", "kit", script], cwd=art,
                            stdout=subprocess.PIPE)
    if result.returncode:
        sys.exit(f"{script}: the drawing script failed")
    return [(name, svg.encode()) for name, svg in json.loads(result.stdout)]


def sprites_of(art, path, kit_digest):
    is_script = path.suffix == ".py"
    inputs = [OWN_SOURCE, path.name.encode(), path.read_bytes()]
    if is_script:
        inputs += [kit_digest, *map(Path.read_bytes, sorted(path.parent.glob("_*.py")))]
    listing = STORE / "listings" / f"{digest_of(*inputs)}.json"
    if not listing.exists():
        drawn = run_script(art, path) if is_script else [(path.stem, path.read_bytes())]
        store(listing, json.dumps([describe(name, svg, path) for name, svg in drawn]).encode())
    return [Sprite(origin=path, **entry) for entry in json.loads(listing.read_bytes())]


def sources(art):
    files = [*art.rglob("*.svg"), *art.rglob("[!_]*.py")]
    return sorted(path for path in files if path.relative_to(art).parts[0] != "kit")


def collect(art, paths):
    """The sprites of the given source files, by name."""
    kit = digest_of(*map(Path.read_bytes, sorted((art / "kit").glob("*.py")))).encode()
    with ThreadPoolExecutor(JOBS) as pool:
        batches = list(pool.map(lambda path: sprites_of(art, path, kit), paths))
    sprites = {}
    for sprite in (sprite for batch in batches for sprite in batch):
        first = sprites.setdefault(sprite.name, sprite)
        if first is not sprite:
            sys.exit(f"sprite {sprite.name} is defined by {first.origin} and by {sprite.origin}")
    return sprites


def render(sprite, density):
    """The sprite as PNG data, at so many pixels a unit."""
    width, height = (str(max(1, round(side * density))) for side in sprite.size)
    result = subprocess.run(["rsvg-convert", "-w", width, "-h", height, sprite.svg],
                            stdout=subprocess.PIPE)
    if result.returncode:
        sys.exit(f"{sprite.origin}: {sprite.name} could not be rasterised")
    return result.stdout


def rasterise(sprites):
    missing = {sprite.digest: sprite for sprite in sprites if not sprite.png.exists()}
    with ThreadPoolExecutor(JOBS) as pool:
        list(pool.map(lambda each: store(each.png, render(each, each.density)), missing.values()))


def install(cached, target):
    if target.exists() and target.samefile(cached):
        return
    if target.exists() and target.read_bytes() == cached.read_bytes():
        return
    target.unlink(missing_ok=True)
    try:
        os.link(cached, target)
    except OSError:  # The cache is on another file system.
        shutil.copyfile(cached, target)


def build(source, out):
    art = source / "art"
    sprites = collect(art, sources(art))
    rasterise(sprites.values())

    folder = out / "sprites"
    folder.mkdir(parents=True, exist_ok=True)
    for stale in folder.glob("*.png"):
        if stale.stem not in sprites:
            stale.unlink()
    index = {}
    for name, sprite in sorted(sprites.items()):
        install(sprite.png, folder / f"{name}.png")
        index[name] = {"size": sprite.size, "pivot": sprite.pivot, "border": sprite.border,
                       "group": sprite.origin.parts[len(art.parts)]}
    write_if_changed(out / "sprites.json", json.dumps(index, ensure_ascii=False))
