#!/usr/bin/python3
"""Kills the game while it saves, again and again. Every restart must load the last finished save, or the one that
was being written.

usage: kill_test.py SAVE_LOOP KILLS [SEED]
"""
import os
import random
import signal
import subprocess
import sys
import tempfile
import threading
import time
from collections import Counter
from pathlib import Path

PATIENCE = 120


class Player:
    """One data folder, and the coins that its save may hold."""

    def __init__(self, program, folder):
        self.program = program
        self.environment = {**os.environ, "XDG_DATA_HOME": str(folder)}
        self.log = folder / "log"
        self.unfinished_file = folder / "orvale/player/.data_cache.bin.tmp"
        self.possible = {0}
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
        word, number = line.split()
        coins = int(number)
        if coins not in self.possible:
            self.fail(f"{word}: {coins} coins instead of {sorted(self.possible)}")
        if word == "file" and len(self.possible) > 1:
            self.tally["loaded the save under way" if coins == max(self.possible) else "loaded the last finished"] += 1
        self.possible = {coins} if word == "file" else {coins, coins + 1}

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
        print(f"{kills} kills in {min(player.possible)} saves, none lost: {tally}")


if __name__ == "__main__":
    main(*sys.argv[1:])
