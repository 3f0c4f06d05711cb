"""Synthesises content/sounds/*.py into sounds/NAME.wav and lists them in sounds.json.

Each script is run once for each version of itself and of the synthesiser; every sound is measured on its way out.
"""
import hashlib
import io
import json
import os
import runpy
import shutil
import sys
import tempfile
import wave
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

from common import CACHE, report, write_if_changed

FULL_SCALE = 32767
# Decibels below full scale.
HIGHEST_PEAK = -3
QUIETEST_EFFECT = -30
# How far the loudness of a loop may drift from one four-second stretch to another.
WIDEST_SWELL = 7


def faults(signal, loop):
    """What a listener would notice: clipping, a click, or a wrong or uneven loudness."""
    import numpy as np
    from studio import RATE, decibels, mastering

    if not np.abs(signal).max() <= decibels(HIGHEST_PEAK):
        yield "peaks too high"
    if not loop:
        if max(abs(signal[0]), abs(signal[-1])) * FULL_SCALE > 1:
            yield "does not begin and end in silence"
        if mastering.loudest_moment(signal) < QUIETEST_EFFECT:
            yield "is too quiet"
        return
    # A click is a kink: a second difference far above those around it.
    kinks = np.abs(np.diff(np.concatenate([signal[-200:], signal[:200]]), 2))
    if kinks[198:200].max() > 2 * np.delete(kinks, [198, 199]).max():
        yield "clicks at the seam"
    levels = [10 * np.log10(np.mean(part ** 2)) for part in np.array_split(signal, len(signal) // (4 * RATE))]
    if max(levels) - min(levels) > WIDEST_SWELL:
        yield f"swells by {max(levels) - min(levels):.1f} dB"


def encode(signal, rate):
    data = io.BytesIO()
    with wave.open(data, "wb") as file:
        file.setparams((1, 2, rate, 0, "NONE", ""))
        file.writeframes((signal * FULL_SCALE).round().astype("<i2").tobytes())
    return data.getvalue()


def synthesise(script, folder):
    sys.path.insert(0, str(script.parent))
    from studio import RATE, mastering

    mastering.finished.clear()
    runpy.run_path(str(script))
    work = Path(tempfile.mkdtemp(dir=folder.parent))
    index = {}
    for name, (signal, loop) in mastering.finished.items():
        (work / f"{name}.wav").write_bytes(encode(signal, RATE))
        index[name] = {"seconds": round(len(signal) / RATE, 3), "loop": loop, "faults": list(faults(signal, loop))}
    (work / "index.json").write_text(json.dumps(index))
    try:
        work.rename(folder)
    except OSError:  # Another checkout was quicker.
        shutil.rmtree(work)


def build(source, out):
    tools = [Path(__file__), *sorted((source / "sounds" / "studio").glob("*.py"))]
    shared = b"".join(path.read_bytes() for path in tools)
    folders = {script: CACHE / "sounds" / hashlib.sha256(shared + script.read_bytes()).hexdigest()[:24]
               for script in sorted((source / "sounds").glob("*.py"))}
    missing = {script: folder for script, folder in folders.items() if not folder.exists()}
    if missing:
        (CACHE / "sounds").mkdir(parents=True, exist_ok=True)
        with ProcessPoolExecutor(int(os.environ.get("ORVALE_JOBS", os.cpu_count()))) as pool:
            list(pool.map(synthesise, missing.keys(), missing.values()))

    sounds = {}
    for script, folder in folders.items():
        for name, entry in json.loads((folder / "index.json").read_text()).items():
            for fault in entry.pop("faults") + ["is defined twice"] * (name in sounds):
                report(f"{script}: {name} {fault}")
            sounds[name] = entry
            write_if_changed(out / "sounds" / f"{name}.wav", (folder / f"{name}.wav").read_bytes())
    for stale in (out / "sounds").glob("*.wav"):
        if stale.stem not in sounds:
            stale.unlink()
    write_if_changed(out / "sounds.json", json.dumps(sounds, indent=0, sort_keys=True))
