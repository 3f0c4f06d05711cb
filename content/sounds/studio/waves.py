"""Signals are arrays of samples; times are in seconds and frequencies in hertz."""
import numpy as np

RATE = 32000


def samples(seconds):
    return round(seconds * RATE)


def times(seconds):
    return np.arange(samples(seconds)) / RATE


def decibels(level):
    """The gain of a level."""
    return 10 ** (level / 20)


def curve(seconds, *values):
    """Passes through the values at even steps."""
    return np.interp(times(seconds), np.linspace(0, seconds, len(values)), values)


def phase(frequencies):
    return 2 * np.pi * np.cumsum(frequencies) / RATE


def fade(signal, attack=0.003, release=0.02):
    index = np.arange(len(signal))
    ramp = np.minimum(index / samples(attack), index[::-1] / samples(release))
    return signal * np.sin(np.clip(ramp, 0, 1) * np.pi / 2) ** 2


def decay(signal, seconds):
    return signal * np.exp(-np.arange(len(signal)) / RATE / seconds)


def filtered(signal, gain_at):
    """Filters the signal as if it repeated for ever, so a loop stays seamless."""
    frequencies = np.maximum(np.fft.rfftfreq(len(signal), 1 / RATE), 1e-3)
    return np.fft.irfft(np.fft.rfft(signal) * gain_at(frequencies), len(signal))


def band(signal, low, high):
    return filtered(signal, lambda f: ((1 + (low / f) ** 4) * (1 + (f / high) ** 4)) ** -0.5)


def noise(seconds, low, high, seed=0):
    signal = band(np.random.default_rng(seed).standard_normal(samples(seconds)), low, high)
    return signal / (3 * signal.std())


def layer(*parts):
    """Sums signals. A part is a signal, or (start, signal)."""
    placed = [(samples(part[0]), part[1]) if isinstance(part, tuple) else (0, part) for part in parts]
    out = np.zeros(max(start + len(signal) for start, signal in placed))
    for start, signal in placed:
        out[start:start + len(signal)] += signal
    return out


def repeat(signal, count, every):
    return layer(*((index * every, signal) for index in range(count)))


def reverberate(signal, amount, seconds):
    """A soft room. What rings past the end comes back in at the start."""
    response = fade(decay(noise(seconds, 250, 3200, seed=7), seconds / 6.9), attack=0.03)
    response /= np.abs(np.fft.rfft(response, RATE)[300:2500]).mean()
    room = np.fft.irfft(np.fft.rfft(signal) * np.fft.rfft(response, len(signal)), len(signal))
    return signal + amount * room
