"""Sounds of things, of animals and of people."""
import numpy as np

from .instruments import bell, woodblock
from .waves import curve, decay, fade, layer, noise, phase, times

# The first three resonances of the mouth, for a light voice. "m" is a hum.
VOWELS = {"a": (850, 1300, 2800), "e": (560, 2100, 2900), "i": (340, 2500, 3200),
          "o": (500, 900, 2700), "u": (360, 800, 2600), "m": (250, 300, 2200)}


def glide(seconds, *frequencies):
    return fade(np.sin(phase(curve(seconds, *frequencies))), 0.004, seconds / 2)


def pop(start=380, end=900, seconds=0.08):
    return decay(glide(seconds, start, end), seconds / 2)


def knock(frequency=190):
    tap = fade(decay(noise(0.05, 500, 2500), 0.008), attack=0.001)
    return layer(pop(frequency * 1.3, frequency * 0.7, 0.13), 0.5 * woodblock(frequency * 2.6), 0.4 * tap)


def whoosh(seconds, rising=True):
    upper = curve(seconds, 0, 1) if rising else curve(seconds, 1, 0)
    air = (1 - upper) * noise(seconds, 250, 700) + 0.7 * upper * noise(seconds, 1100, 2600, seed=1)
    return fade(air, seconds / 2, seconds / 2)


def rustle(seconds, seed=0):
    gusts = np.random.default_rng(seed).random(int(seconds * 45) + 2) ** 2
    return fade(noise(seconds, 1300, 5000, seed) * curve(seconds, *gusts), seconds / 5, seconds / 2)


def water(seconds, seed=0):
    chance = np.random.default_rng(seed)
    drops = [(chance.uniform(0, seconds - 0.06), chance.uniform(0.1, 0.4) * pop(pitch, pitch * 1.6, 0.05))
             for pitch in chance.uniform(450, 1500, int(seconds * 34))]
    return fade(layer(0.35 * noise(seconds, 350, 2600, seed), *drops), seconds / 5, seconds / 2.5)


def sparkle(seconds, seed=0):
    """High bells of the pentatonic scale, dying away."""
    chance = np.random.default_rng(seed)
    starts = np.arange(0, seconds, 0.07)
    return layer(*((start, 0.3 * (1 - start / seconds) * bell(chance.choice([1568, 1760, 2093, 2349, 2637])))
                   for start in starts))


def saw_stroke(seconds=0.22, pitch=1):
    teeth = 0.6 + 0.4 * np.sin(phase(curve(seconds, 50, 95, 60)))
    return fade(noise(seconds, 700 * pitch, 2200 * pitch) * teeth, seconds / 3, seconds / 3)


def chirp(pitch=2600):
    return glide(0.09, pitch, pitch * 1.35, pitch * 1.1)


def voice(vowels, seconds, *pitches, breath=0.03):
    """Slides through the vowels and the pitches."""
    pitch = curve(seconds, *pitches) * (1 + 0.012 * np.sin(2 * np.pi * 6 * times(seconds)))
    resonances = [curve(seconds, *(VOWELS[vowel][index] for vowel in vowels)) for index in range(3)]
    angle = phase(pitch)
    signal = 0
    for n in range(1, 15):
        gain = sum(weight / (1 + ((n * pitch - resonance) / 130) ** 2)
                   for weight, resonance in zip((1, 0.7, 0.3), resonances))
        signal = signal + (gain + 0.25 * (n == 1)) * np.sin(n * angle) / n ** 0.7
    return fade(signal + breath * noise(seconds, 900, 3000), 0.03, seconds / 3)
