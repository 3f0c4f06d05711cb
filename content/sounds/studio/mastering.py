"""Brings finished signals to one loudness, and lists them for the content build."""
import numpy as np

from .waves import band, decibels, fade, filtered, reverberate, samples

# In decibels below full scale. Music stays under the effects, and a few of those can overlap without clipping.
MUSIC_LOUDNESS = -23
EFFECT_LOUDNESS = -17
HIGHEST_PEAK = -6

finished = {}


def _powers(signal, seconds):
    """The power in each window of that length, weighted as the ear hears: less bass, more treble."""
    heard = filtered(signal, lambda f: (1 + (60 / f) ** 4) ** -0.5 * (1 + 0.58 / (1 + (1500 / f) ** 2)))
    window = samples(seconds)
    energy = np.cumsum(np.pad(heard, window) ** 2)
    return (energy[window:] - energy[:-window])[::window // 8] / window


def loudness(signal):
    """Of music: the mean over the stretches in which it plays."""
    powers = _powers(signal, 0.4)
    return 10 * np.log10(powers[powers > powers.max() / 100].mean())


def loudest_moment(signal):
    """Of an effect."""
    return 10 * np.log10(_powers(signal, 0.15).max())


def track(name):
    """Registers the loop that the decorated function composes."""

    def register(compose):
        signal = band(compose(), 45, 9000)
        finished[name] = signal * decibels(MUSIC_LOUDNESS - loudness(signal)), True
        return compose

    return register


def effect(name, signal, level=0, room=0.25):
    """Registers a sound that plays once. `level` is in decibels against the other effects."""
    room_seconds = 1
    padded = np.pad(signal, (0, samples(room_seconds) + -len(signal) % samples(0.1)))
    signal = band(reverberate(padded, room, room_seconds), 70, 9000)
    peak = np.abs(signal).max()
    body = np.abs(signal[:-samples(0.05)])
    audible = np.flatnonzero(body > peak * decibels(-48))[-1]
    signal = fade(signal[:audible + samples(0.04)], attack=0.001, release=0.04)
    gain = min(decibels(EFFECT_LOUDNESS + level - loudest_moment(signal)), decibels(HIGHEST_PEAK) / peak)
    finished[name] = signal * gain, False
