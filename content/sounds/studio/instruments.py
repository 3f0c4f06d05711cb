"""An instrument gives the signal of one note, from its frequency and how long it is held."""
import numpy as np

from .waves import curve, decay, fade, noise, phase, times

HIGHEST_PARTIAL = 9000


def _struck(frequency, seconds, partials, attack=0.003):
    """A partial is (frequency ratio, strength, decay time)."""
    t = times(seconds)
    signal = sum(strength * np.sin(2 * np.pi * frequency * ratio * t) * np.exp(-t / ring)
                 for ratio, strength, ring in partials if frequency * ratio < HIGHEST_PARTIAL)
    return fade(signal, attack, release=min(0.25, seconds / 3))


def _string(frequency, seconds, ring, softness, plucked_at, stiffness=0.0):
    ring *= (260 / frequency) ** 0.35
    partials = [(n * (1 + stiffness * n * n), np.sin(np.pi * n * plucked_at) / n ** softness, ring / n ** 0.8)
                for n in range(1, 13)]
    return _struck(frequency, seconds, partials, attack=0.005)


def _blown(frequency, held, harmonics, vibrato, breath):
    seconds = held + 0.07
    t = times(seconds)
    wobble = np.sin(2 * np.pi * 5.1 * t) * np.clip((t - 0.2) / 0.4, 0, 1)
    angle = phase(frequency * (1 + vibrato * wobble))
    tone = sum(strength * np.sin(n * angle) for n, strength in enumerate(harmonics, 1))
    air = breath * noise(seconds, frequency, frequency * 3)
    return fade((tone * (1 + 0.06 * wobble) + air) * curve(seconds, 0.9, 1, 0.9, 0.7), 0.05, 0.13)


def marimba(frequency, held=0):
    ring = 0.26 * (520 / frequency) ** 0.5
    return _struck(frequency, 5 * ring, [(1, 1, ring), (3.98, 0.26, ring / 5), (9.9, 0.06, ring / 16)], 0.002)


def kalimba(frequency, held=0):
    return _struck(frequency, 1.4, [(1, 1, 0.36), (2, 0.1, 0.2), (5.9, 0.16, 0.03)])


def celesta(frequency, held=0):
    return _struck(frequency, 2, [(1, 1, 0.55), (2, 0.2, 0.3), (3, 0.06, 0.15), (4, 0.1, 0.09)])


def bell(frequency, held=0):
    return _struck(frequency, 1.3, [(1, 1, 0.3), (1.003, 0.3, 0.35), (2.76, 0.17, 0.1), (5.4, 0.06, 0.04)], 0.002)


def steel_pan(frequency, held=0):
    return _struck(frequency, 1.2, [(1, 1, 0.3), (2.004, 0.6, 0.26), (3.01, 0.22, 0.14), (4.02, 0.08, 0.08)], 0.009)


def harp(frequency, held=0):
    return _string(frequency, 1.9, ring=0.75, softness=1.9, plucked_at=0.3)


def guitar(frequency, held=0.5):
    return _string(frequency, held + 0.45, ring=0.8, softness=1.6, plucked_at=0.19)


def pizzicato(frequency, held=0):
    return _string(frequency, 0.5, ring=0.14, softness=1.4, plucked_at=0.22)


def bass(frequency, held=0.5):
    return _string(frequency, held + 0.15, ring=0.5, softness=1.5, plucked_at=0.2)


def piano(frequency, held=0.5):
    strings = (_string(frequency * tuning, held + 0.6, ring=1.3, softness=2, plucked_at=0.125, stiffness=0.0002)
               for tuning in (0.9996, 1.0004))
    return sum(strings)


def flute(frequency, held=0.3):
    return _blown(frequency, held, [1, 0.24, 0.09, 0.025], vibrato=0.004, breath=0.05)


def clarinet(frequency, held=0.3):
    return _blown(frequency, held, [1, 0.04, 0.36, 0.03, 0.13, 0.01, 0.04], vibrato=0.0015, breath=0.02)


def strings(frequency, held=2):
    t = times(held + 0.6)
    signal = sum(np.sin(2 * np.pi * frequency * tuning * n * t + 2.4 * player * n) / n ** 1.8
                 for player, tuning in enumerate((0.997, 1, 1.0034)) for n in range(1, 7))
    return fade(signal, attack=0.5, release=0.8)


# Percussion has no pitch.

def shaker():
    return fade(decay(noise(0.12, 4000, 8000), 0.025), attack=0.012)


def brush():
    return fade(decay(noise(0.25, 1200, 4500), 0.06), attack=0.006)


def woodblock(frequency=820):
    return _struck(frequency, 0.14, [(1, 1, 0.022), (2.3, 0.35, 0.01), (3.7, 0.12, 0.005)], 0.001)


def sleigh_bells():
    return fade(decay(noise(0.3, 5500, 7500), 0.06), 0.006) + 0.2 * _struck(
        3100, 0.3, [(1, 1, 0.07), (1.27, 0.8, 0.06), (1.68, 0.7, 0.06), (2.09, 0.5, 0.05)])
