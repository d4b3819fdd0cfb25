"""The game's instruments and noises. Everything pitched is in one pentatonic scale on D, so any two sounds agree."""

import math
import random
from functools import cache

from synth import mix, noise, resonator, tone

_TONIC = 293.66
_SEMITONES = {"1": 0, "2": 2, "3": 4, "5": 7, "6": 9}


def note(name):
    """The pitch of a numbered note: 1 2 3 5 6, with ' for each octave up and , for each octave down."""
    return _TONIC * 2 ** (_SEMITONES[name[0]] / 12 + name.count("'") - name.count(","))


def play(instrument, score, step):
    """Plays numbered notes, one every `step` seconds, each a little softer or louder as from a human hand.

    `-` holds the note before, `.` is a rest and `|` only guides the eye. `1+5` is a rolled chord.
    After a note, `~` shakes it and `/` slides up into it.
    """
    words = score.replace("|", " ").split()
    touch = random.Random(len(words))
    placed = []
    for i, word in enumerate(words):
        if word in "-.":
            continue
        steps = next((n for n, later in enumerate(words[i + 1 :], 1) if later != "-"), len(words) - i)
        for rolled, name in enumerate(word.split("+")):
            voice = _voice(instrument, name, steps * step)
            placed.append((i * step + rolled * 0.025, voice * touch.uniform(0.8, 1)))
    return mix(placed)


@cache
def _voice(instrument, name, held):
    voice = instrument(note(name), held) if instrument is flute else instrument(note(name))
    if "~" in name:
        return voice.bent(lambda t: 0.3 * min(t / 0.5, 1) * math.sin(2 * math.pi * 5.2 * t))
    if "/" in name:
        return voice.bent(lambda t: -2 / (1 + (t / 0.09) ** 4))
    return voice


def _string(pitch, seconds, plucked_at, dullness):
    """A slightly stiff string, whose higher harmonics are weaker and die sooner."""
    return resonator(
        (pitch * n * (1 + 0.00008 * n * n), math.sin(math.pi * n * plucked_at) / n**dullness, seconds / n**0.7)
        for n in range(1, 13)
    )


@cache
def zither(pitch):
    return _string(pitch, 3.0 * (_TONIC / pitch) ** 0.4, plucked_at=0.16, dullness=1.45)


@cache
def lute(pitch):
    return _string(pitch, 0.9, plucked_at=0.22, dullness=1.35)


@cache
def bass(pitch):
    return _string(pitch, 2.6, plucked_at=0.2, dullness=1.6)


def flute(pitch, seconds):
    breath = noise(seconds + 0.2).bandpass(pitch * 2, 9) * 0.35
    return (tone(pitch, seconds + 0.2, (0.5, 0.1, 0.06)) + breath).faded(0.12, 0.3)


def _struck(pitch, modes, rise=0.002):
    return resonator(((pitch * ratio, strength, seconds) for ratio, strength, seconds in modes), rise)


@cache
def bell(pitch):
    return _struck(pitch, [(1, 0.6, 1.3), (2.003, 0.14, 0.7), (3.01, 0.08, 0.35), (5.4, 0.03, 0.1)])


@cache
def chime(pitch):
    """A chip of jade: a small, short bell."""
    return _struck(pitch, [(1, 0.6, 0.4), (2.76, 0.1, 0.12), (5.4, 0.03, 0.05)])


@cache
def wood(pitch):
    return _struck(pitch, [(1, 0.7, 0.13), (2.4, 0.25, 0.05), (4.1, 0.1, 0.025)], rise=0.001)


@cache
def drum(pitch):
    skin = tone((pitch * 1.7, pitch, pitch * 0.95, pitch * 0.9), 0.5, (1, 0.4, 0.2)).struck()
    return skin + noise(0.08).bandpass(700).struck() * 0.8


@cache
def gong(pitch):
    modes = [(1, 0.6, 3.0), (1.008, 0.3, 2.6), (1.5, 0.3, 2.2), (2.02, 0.3, 1.9), (2.97, 0.2, 1.4), (4.23, 0.1, 0.9)]
    return _struck(pitch, modes, rise=0.012)


def bubble(pitch, seconds=0.11):
    return tone((pitch, pitch * 2.4), seconds).struck()


def scatter(voice, count, seconds, low, high, seed=0):
    """`count` voices at random moments and pitches: bubbles, coins, rubble."""
    draw = random.Random(seed)
    return mix(
        (seconds * (i + draw.random()) / count, voice(low * (high / low) ** draw.random()) * draw.uniform(0.4, 1))
        for i in range(count)
    )


def whoosh(centre, seconds, crest=0.35):
    return noise(seconds, seed=1).bandpass(centre, 2).lowpass(5000).swelled(crest) * 3


def thud(pitch, seconds=0.25):
    """Its harmonics carry it on a speaker too small for its pitch."""
    return tone((pitch * 2, pitch, pitch * 0.7), seconds, (1, 0.45, 0.2)).struck()


def crunch(centre, seconds=0.12, seed=0):
    return noise(seconds, seed).bandpass(centre, 1.2).lowpass(5000).struck(0.002) * 3


def stream(centre, seconds):
    """Running water for a loop of `seconds`; the extra half second blends into the start."""
    return noise(seconds + 0.5, seed=2).bandpass(centre, 1).lowpass(centre * 3).faded(0.5, 0.5) * 3
