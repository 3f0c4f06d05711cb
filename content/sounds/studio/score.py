"""Notation. Lengths count eighth notes: "C5 E5:3 -:4" is a C, a longer E and half a bar's rest."""
import functools
import re

import numpy as np

from .mastering import loudness
from .waves import RATE, decibels, layer, reverberate, samples

STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
CHORDS = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "maj7": (0, 4, 7, 11),
          "6": (0, 4, 7, 9), "sus": (0, 5, 7)}
LOWEST_BASS_NOTE = 40
STRUM_SECONDS = 0.012


def _split(name):
    letter, accidental, rest = re.fullmatch(r"([A-G])([#b]?)(.*)", name).groups()
    return STEPS[letter] + {"#": 1, "b": -1, "": 0}[accidental], rest


def pitch(name):
    """The note's number; middle C, "C4", is 60."""
    step, octave = _split(name)
    return step + 12 * (int(octave) + 1)


@functools.cache
def _play(instrument, note, held):
    return instrument(440 * 2 ** ((note - 69) / 12), held)


def run(instrument, notes, every=0.07, shift=0):
    """Notes at even steps, for an effect. The last one is held."""
    names = notes.split()
    return layer(*((index * every, _play(instrument, pitch(name) + shift, every if index < len(names) - 1 else 0.45))
                   for index, name in enumerate(names) if name != "-"))


def chord(instrument, notes, held=0.8):
    names = notes.split()
    return layer(*((index * STRUM_SECONDS, _play(instrument, pitch(name), held))
                   for index, name in enumerate(names))) / len(names)


class Song:
    """A loop. `chords` has a "|" between bars, and the chords of one bar share it evenly.

    Each part is mixed by measurement: its `level` is its loudness in decibels against the others.
    """

    def __init__(self, chords, tempo, bar=8, swing=0.0):
        self.chords = [names.split() for names in chords.split("|")]
        self.bar = bar
        self.swing = swing
        # A round number of samples keeps the transforms fast.
        self.eighth = round(30 / tempo * RATE / 256) * 256 / RATE
        self.mix = np.zeros(samples(len(self.chords) * bar * self.eighth))
        self.chance = np.random.default_rng(1)

    def melody(self, instrument, notes, level=0, start=0, shift=0):
        """`notes` has a "|" between bars, and begins in bar `start`."""
        self._add(level, [(at, _play(instrument, pitch(name) + shift, length * self.eighth))
                          for bar, text in enumerate(notes.split("|"), start)
                          for at, name, length in self._read(text, bar)])

    def accompany(self, instrument, figure, level, low="G3", bars=None):
        """One bar's figure over the chords: a digit is that note of the chord, counted up from `low`;
        "c" is the whole chord, and "R" and "F" are its root and fifth in the bass."""
        self._add(level, [(at + index * STRUM_SECONDS / self.eighth, _play(instrument, note, length * self.eighth))
                          for bar in bars or range(len(self.chords))
                          for at, symbol, length in self._read(figure, bar)
                          for index, note in enumerate(self._notes(symbol, at, pitch(low)))])

    def beat(self, drum, figure, level, bars=None):
        """One bar's figure: "X" is a strong stroke and "x" a light one."""
        stroke = drum()
        self._add(level, [(at, stroke * (1 if symbol == "X" else 0.5))
                          for bar in bars or range(len(self.chords))
                          for at, symbol, _ in self._read(figure, bar)])

    def finish(self, room=0.4):
        return reverberate(self.mix, room, seconds=2.2)

    def _read(self, text, bar):
        at = bar * self.bar
        for word in text.split():
            symbol, _, length = word.partition(":")
            length = float(length or 1)
            if symbol != "-":
                yield at, symbol, length
            at += length
        if at != (bar + 1) * self.bar or bar >= len(self.chords):
            raise ValueError(f'"{text.strip()}" does not fit bar {bar}')

    def _notes(self, symbol, at, low):
        names = self.chords[int(at // self.bar)]
        root, kind = _split(names[int(at % self.bar / self.bar * len(names))])
        if symbol in "RF":
            step = root + (7 if symbol == "F" else 0)
            return [LOWEST_BASS_NOTE + (step - LOWEST_BASS_NOTE) % 12]
        # Keeping every chord within the same octave moves its voices as little as possible.
        notes = sorted(low + (root + step - low) % 12 for step in CHORDS[kind])
        if symbol == "c":
            return notes
        octave, index = divmod(int(symbol), len(notes))
        return [notes[index] + 12 * octave]

    def _add(self, level, notes):
        """Plays the notes a little unevenly, as a person would. What rings past the end wraps round."""
        part = np.zeros_like(self.mix)
        for at, signal in notes:
            late = self.swing * (int(at) % 2)
            start = int(((at + late) * self.eighth + self.chance.normal(0, 0.004)) * RATE)
            accent = 1 if at % self.bar < 1 else 0.88 if at % 2 < 1 else 0.78
            part[(start + np.arange(len(signal))) % len(part)] += signal * accent * self.chance.uniform(0.92, 1.05)
        self.mix += part * decibels(level - loudness(part))
