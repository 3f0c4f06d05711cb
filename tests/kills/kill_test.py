#!/usr/bin/python3
"""Kills the game while it saves, again and again. Every restart must load the last finished save, or the one that
was being written: its ledger of claims, purchases and their payments is one of the two that the game printed before
the kill, so that nothing was paid twice or lost.

usage: kill_test.py SAVE_LOOP KILLS [SEED]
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


def saves(ledger):
    return json.loads(ledger)["coins"] if ledger else 0


class Player:
    """One data folder, and the ledgers that its save may hold: the last finished save's, and the one under way."""

    def __init__(self, program, folder):
        self.program = program
        self.environment = {**os.environ, "XDG_DATA_HOME": str(folder)}
        self.log = folder / "log"
        self.unfinished_file = folder / "orvale/player/.data_cache.bin.tmp"
        # A new player's record, which the first launch finds.
        self.possible = {None}
        self.last = None
        self.starting = set()
        self.tally = Counter()

    def run_until(self, moment):
        self.leftover = self.unfinished_stamp()
        with self.log.open("w") as log:
            self.game = subprocess.Popen([self.program], env=self.environment, stdout=subprocess.PIPE, stderr=log,
                                         text=True)
        watchdog = threading.Timer(PATIENCE, self.game.terminate)
        watchdog.start()
        try:
            self.expect("file")
            moment(self)
        finally:
            watchdog.cancel()
            self.game.kill()
        for line in self.game.stdout:
            self.hear(line)
        if self.game.wait() != -signal.SIGKILL or "error:" in self.log.read_text():
            self.fail(f"the game logged an error, or ended by itself ({self.game.returncode})")
        self.tally["left a half-made file"] += self.is_writing()

    def expect(self, word):
        line = self.game.stdout.readline()
        if not line.startswith(word):
            self.fail(f"expected '{word}', got '{line.strip()}'")
        self.hear(line)

    def hear(self, line):
        word, ledger = line.split(maxsplit=1)
        ledger = ledger.strip()
        if word == "file":
            if self.last is None and saves(ledger) == 0:
                ledger = None
            if ledger not in self.possible:
                self.fail(f"the file holds {ledger}, which is none of\n" + "\n".join(map(str, self.possible)))
            if len(self.possible) > 1:
                self.tally["loaded the save under way" if ledger != self.last else "loaded the last finished"] += 1
            self.last = ledger
            self.possible = {ledger}
            self.starting = {ledger}
        elif word == "started":
            # Starting may settle what the save left open, and may write that, until the first save of the loop.
            self.starting.add(ledger)
            self.last = ledger
            self.possible = set(self.starting)
        elif word == "pending":
            self.possible = {self.last, ledger} | self.starting
        elif word == "saved":
            if ledger not in self.possible:
                self.fail(f"saved {ledger}, which was never under way")
            self.last = ledger
            self.possible = {ledger}
            self.starting = set()
        else:
            self.fail(f"the game said '{line.strip()}'")

    def await_write(self):
        """Returns while the new file is there beside the old one."""
        while self.game.poll() is None and not self.is_writing():
            pass

    def is_writing(self):
        return self.unfinished_stamp() not in (None, self.leftover)

    def unfinished_stamp(self):
        try:
            return self.unfinished_file.stat().st_mtime_ns
        except FileNotFoundError:
            return None

    def fail(self, problem):
        sys.exit(f"{problem}\n{self.log.read_text()}")


def during_start_up(player):
    """Signing in writes the same file."""
    player.await_write()
    time.sleep(random.uniform(0, 0.002))


def at_any_time(player):
    player.expect("started")
    time.sleep(random.uniform(0, 0.2))


def inside_a_write(player):
    at_any_time(player)
    player.await_write()
    time.sleep(random.uniform(0, 0.001))


def main(program, kills, seed=None):
    seed = seed or str(random.getrandbits(32))
    print("seed", seed, flush=True)
    random.seed(seed)
    moments = [at_any_time, inside_a_write, inside_a_write, during_start_up]
    with tempfile.TemporaryDirectory() as folder:
        player = Player(program, Path(folder))
        for kill in range(int(kills)):
            player.run_until(moments[kill % len(moments)])
        tally = ", ".join(f"{count} {what}" for what, count in sorted(player.tally.items()))
        player.run_until(lambda player: player.expect("started"))
        final = json.loads(player.last)
        kinds = ", ".join(f"{what} {count}" for what, count in final.items() if what != "coins")
        print(f"{kills} kills in {final['coins']} saves, none lost: {tally}\nthe save holds {kinds}")


if __name__ == "__main__":
    main(*sys.argv[1:])
