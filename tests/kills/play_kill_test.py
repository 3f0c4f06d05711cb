#!/usr/bin/python3
"""Kills the game while it is played, at random moments, again and again. After each restart the save holds every
change that the record underwent more than two seconds before the kill: merges, taps on generators and moves on the
board, the promoted game's gift and the shop's deals, and whatever the game changed by itself meanwhile.

The game says when its record changed and when its file did, with a digest of each (see PlayLoop.cpp). The file found
at the next launch is one of those written: the changes after it are lost, and the oldest of them must be younger than
two seconds at the kill.

usage: play_kill_test.py PLAY_LOOP KILLS [SEED]
"""
import os
import random
import signal
import subprocess
import sys
import json
import tempfile
import threading
import time
from collections import Counter
from pathlib import Path

PATIENCE = 120
# What a kill may lose: the changes of the last two seconds.
GRACE = 2.0
# Seconds after play began.
EARLIEST_KILL, LATEST_KILL = 0.5, 12


class Line:
    def __init__(self, text):
        word, rest = text.rstrip("\n").split(" ", 1)
        self.word = word
        if word == "file":
            self.time, self.rest = None, rest
        else:
            time_text, _, self.rest = rest.partition(" ")
            self.time = float(time_text)
        self.digest = self.rest.split(" ", 1)[0] if word in ("file", "state", "wrote") else None

    def ledger(self):
        return json.loads(self.rest.split(" ", 1)[1])


class Life:
    """One launch of the game, until its kill."""

    def __init__(self, program, environment, log, seed):
        self.lines = []
        self.started = threading.Event()
        with log.open("w") as errors:
            self.game = subprocess.Popen([program, str(seed)], env=environment, stdout=subprocess.PIPE,
                                         stderr=errors, text=True)
        self.reader = threading.Thread(target=self.read)
        self.reader.start()

    def read(self):
        for text in self.game.stdout:
            line = Line(text)
            self.lines.append(line)
            if line.word == "started":
                self.started.set()

    def kill_after(self, seconds):
        if not self.started.wait(PATIENCE):
            self.game.kill()
            return None
        begun = next(line.time for line in self.lines if line.word == "started")
        time.sleep(max(0.0, begun + seconds - time.monotonic()))
        moment = time.monotonic()
        self.game.kill()
        self.game.wait()
        self.reader.join()
        return moment

    def file(self):
        return next((line for line in self.lines if line.word == "file"), None)


def lost_changes(life, found):
    """The record's changes that the file found at the next launch lacks, and whether the game reported its write."""
    writes = [index for index, line in enumerate(life.lines) if line.word == "wrote" and line.digest == found]
    if not writes:
        # Written in the frame that the kill cut short, before the game could say so: it holds at least as much as
        # every write that it did report.
        return None
    written = writes[-1]
    states = [index for index, line in enumerate(life.lines) if line.word == "state"]
    lost = [index for index in states if index > written]
    before = [index for index in states if index < written]
    # A write in the middle of a frame, such as a purchase's own, lacks the rest of that frame.
    if before and life.lines[before[-1]].digest != found:
        lost.insert(0, before[-1])
    return [life.lines[index] for index in lost]


def describe(ledger_before, ledger_after):
    return ", ".join(f"{what} {ledger_before[what]}→{ledger_after[what]}" for what in ledger_before
                     if ledger_before[what] != ledger_after[what]) or "nothing that the ledger counts"


def most_writes_in_a_second(lines):
    times = [line.time for line in lines if line.word == "wrote"]
    return max((sum(1 for other in times if moment <= other < moment + 1) for moment in times), default=0)


def main(program, kills, seed=None):
    seed = seed or str(random.getrandbits(32))
    print("seed", seed, flush=True)
    random.seed(seed)
    tally = Counter()
    checked = Counter()
    oldest_lost = 0.0
    busiest = 0
    with tempfile.TemporaryDirectory() as folder:
        folder = Path(folder)
        environment = {**os.environ, "XDG_DATA_HOME": str(folder)}
        log = folder / "log"

        def fail(problem):
            sys.exit(f"{problem}\n{log.read_text()}")

        previous, killed_at = None, None
        for kill in range(int(kills) + 1):
            life = Life(program, environment, log, random.getrandbits(32))
            last = kill == int(kills)
            moment = life.kill_after(0 if last else random.uniform(EARLIEST_KILL, LATEST_KILL))
            if moment is None:
                fail("the game did not start")
            if life.game.returncode != -signal.SIGKILL or "error:" in log.read_text():
                fail(f"the game logged an error, or ended by itself ({life.game.returncode})")
            file = life.file()
            found = file.digest
            if previous is None:
                if found != "none":
                    fail(f"a new player found a save: {file.rest}")
            else:
                lost = lost_changes(previous, found)
                began = next(line.time for line in previous.lines if line.word == "started")
                touches = [line for line in previous.lines if line.word == "did" and line.time <= killed_at]
                when = f"{killed_at - began:.2f} s into play"
                if touches:
                    when += f", {killed_at - touches[-1].time:.2f} s after '{touches[-1].rest}'"
                if lost is None:
                    tally["loaded a write that the kill left unreported"] += 1
                    print(f"kill {kill}: {when}: lost at most the frame under way", flush=True)
                elif not lost:
                    tally["lost nothing"] += 1
                    print(f"kill {kill}: {when}: lost nothing", flush=True)
                else:
                    age = killed_at - lost[0].time
                    last_state = [line for line in previous.lines if line.word == "state"][-1]
                    what = describe(file.ledger(), last_state.ledger())
                    print(f"kill {kill}: {when}: lost {len(lost)} changes of the last {age:.2f} s ({what})",
                          flush=True)
                    if age >= GRACE:
                        story = "\n".join(f"{line.word} {line.time:.3f} {line.rest}" for line in previous.lines
                                          if line.time and line.time >= killed_at - 2 * GRACE)
                        fail(f"the save lacks changes made {age:.2f} s before the kill at {killed_at:.3f}:\n{story}")
                    oldest_lost = max(oldest_lost, age)
                    tally["lost the last changes"] += 1
                busiest = max(busiest, most_writes_in_a_second(previous.lines))
                for touch in previous.lines:
                    if touch.word == "did" and touch.time < killed_at - GRACE:
                        checked[touch.rest.split(" ")[0]] += 1
            previous, killed_at = life, moment
        print(", ".join(f"{count} {what}" for what, count in sorted(tally.items())))
        print("kept, as done more than two seconds before a kill: " +
              ", ".join(f"{count} {what}" for what, count in sorted(checked.items())))
        print(f"{kills} kills; the oldest change lost was {oldest_lost:.2f} s old; at most {busiest} writes in a second")


if __name__ == "__main__":
    main(*sys.argv[1:])
