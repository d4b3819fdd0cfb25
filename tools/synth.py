"""A small synthesiser for the programs in content/sounds.

Times are seconds and pitches hertz. Wherever a pitch or a cutoff is asked for, a tuple glides evenly through its
values. Sounds never change once made, so instruments may cache their notes.
"""

import cmath
import math
import random
from array import array
from dataclasses import dataclass
from itertools import accumulate, repeat
from operator import add, mul

RATE = 32000
CEILING = 0.84  # -1.5 dB: room for the overshoot of resampling
_SILENCE = 0.001  # -60 dB, where a decay counts as over
_TAU = 2 * math.pi


def _count(seconds):
    return round(seconds * RATE)


def _zeros(count):
    return array("f", [0]) * count


def _glide(values, count):
    """One value for each sample, moving through `values` by equal musical steps."""
    if not isinstance(values, tuple):
        return [values] * count
    curve = []
    for leg, (start, end) in enumerate(zip(values, values[1:]), 1):
        steps = count * leg // (len(values) - 1) - len(curve)
        curve += [start * (end / start) ** (i / steps) for i in range(steps)]
    return curve


def _add_into(samples, start, more):
    samples += _zeros(start - len(samples))
    overlap = min(len(samples) - start, len(more))
    samples[start : start + overlap] = array("f", map(add, samples[start : start + overlap], more))
    samples += more[overlap:]


def _feed_back(samples, delay, gain):
    """Endless echoes, worked out one delay at a time: far quicker in Python than sample by sample."""
    out = samples[:delay]
    for start in range(delay, len(samples), delay):
        out.fromlist([x + gain * y for x, y in zip(samples[start : start + delay], out[start - delay : start])])
    return out


def _doubled(samples):
    """The same sound at twice the sample rate, by cubic interpolation."""
    padded = _zeros(1) + samples + _zeros(2)
    between = ((9 * (b + c) - a - d) / 16 for a, b, c, d in zip(padded, samples, padded[2:], padded[3:]))
    out = _zeros(2 * len(samples))
    out[::2], out[1::2] = samples, array("f", between)
    return out


class Sound:
    """One channel of samples. `a + b` mixes two sounds and `a * 0.5` scales one."""

    def __init__(self, samples):
        self.samples = array("f", samples)

    def __add__(self, other):
        return mix([(0, self), (0, other)])

    def __mul__(self, gain):
        return Sound(map(mul, self.samples, repeat(gain)))

    def at(self, seconds):
        """The same sound, starting later."""
        return Sound(_zeros(_count(seconds)) + self.samples)

    def reversed(self):
        return Sound(self.samples[::-1])

    def faded(self, rise, fall):
        """Equal-power fades: a fall that overlaps a rise of the same length keeps noise steady."""
        samples = self.samples[:]
        rising, falling = (min(_count(seconds), len(samples)) for seconds in (rise, fall))
        for i in range(rising):
            samples[i] *= math.sin(math.pi / 2 * i / rising)
        for i in range(falling):
            samples[-1 - i] *= math.sin(math.pi / 2 * i / falling)
        return Sound(samples)

    def struck(self, rise=0.003):
        """A quick rise, then a decay that lasts the rest of the sound."""
        decay = accumulate(repeat(_SILENCE ** (1 / len(self.samples))), mul)
        return Sound(map(mul, self.samples, decay)).faded(rise, 0.005)

    def swelled(self, crest=0.5):
        """Grows out of silence until `crest`, a share of its length, and sinks back."""
        length = len(self.samples) / RATE
        rise, fall = length * crest, length * (1 - crest)
        return self.faded(rise, fall).faded(rise, fall)

    def trembling(self, hertz, depth):
        step = _TAU * hertz / RATE
        return Sound([x * (1 - depth * (1 - math.cos(step * i)) / 2) for i, x in enumerate(self.samples)])

    def bent(self, semitones):
        """Bends the pitch by `semitones(t)`, as a finger does on a string."""
        samples, out, position = self.samples, [], 0.0
        while (index := int(position)) < len(samples) - 1:
            out.append(samples[index] + (samples[index + 1] - samples[index]) * (position - index))
            position += 2 ** (semitones(len(out) / RATE) / 12)
        return Sound(out)

    def lowpass(self, cutoff):
        return Sound([low for low, _ in self._filter(cutoff, 0.7)])

    def bandpass(self, centre, sharpness=1.5):
        return Sound([band / sharpness for _, band in self._filter(centre, sharpness)])

    def _filter(self, cutoff, sharpness):
        """A state-variable filter, which stays stable however fast its cutoff glides."""
        first = second = 0.0
        for x, hertz in zip(self.samples, _glide(cutoff, len(self.samples))):
            g = math.tan(math.pi * hertz / RATE)
            band = (first + g * (x - second)) / (1 + g * (g + 1 / sharpness))
            low = second + g * band
            first, second = 2 * band - first, 2 * low - second
            yield low, band

    def echoes(self, seconds, size=1.0):
        """Only the reverberation of a hall that rings for `seconds`. Halls of unlike size make a stereo pair."""
        # Halls are dull, so half the sample rate does, and costs half.
        dry = array("f", map(add, self.samples[::2], self.samples[1::2])) + _zeros(_count(seconds) // 2)
        wet = _zeros(0)
        for gap in (0.0297, 0.0371, 0.0411, 0.0437, 0.0503, 0.0571):
            delay = _count(gap * size) // 2
            _add_into(wet, delay, _feed_back(dry, delay, _SILENCE ** (gap * size / seconds)))
        for gap in (0.0113, 0.005, 0.0017):
            delay = _count(gap * size) // 2
            fed = _feed_back(wet, delay, 0.6)
            wet = array("f", (y - 0.6 * x for x, y in zip(fed, _zeros(delay) + fed)))
        return Sound(_doubled((Sound(wet) * (1 / 12)).samples)).faded(0, seconds / 4)

    def ringing(self, seconds=0.7, share=0.3):
        """The sound together with its reverberation."""
        return self + self.echoes(seconds) * share


def mix(placed):
    """Mixes (start time, sound) pairs."""
    samples = _zeros(0)
    for start, sound in placed:
        _add_into(samples, _count(start), sound.samples)
    return Sound(samples)


def tone(pitch, seconds, harmonics=(1,)):
    """A steady or gliding tone with the given strength of each harmonic."""
    phases = list(accumulate(_TAU * hertz / RATE for hertz in _glide(pitch, _count(seconds))))
    return mix((0, Sound([gain * math.sin(n * phase) for phase in phases])) for n, gain in enumerate(harmonics, 1))


def noise(seconds, seed=0):
    draw = random.Random(seed).random
    return Sound([2 * draw() - 1 for _ in range(_count(seconds))])


def resonator(modes, rise=0.002):
    """Anything struck or plucked, as its (pitch, strength, seconds to die away) modes of vibration."""
    samples = _zeros(0)
    for pitch, strength, seconds in modes:
        if pitch < 0.4 * RATE:
            turn = cmath.rect(_SILENCE ** (1 / _count(seconds)), _TAU * pitch / RATE)
            spiral = accumulate(repeat(turn, _count(seconds)), mul, initial=complex(strength))
            _add_into(samples, 0, Sound([z.imag for z in spiral]).faded(0, 0.01).samples)
    return Sound(samples).faded(rise, 0)


@dataclass
class Recording:
    """What a sound program leaves in its variable `sound`."""

    channels: list
    loops: bool


def _levelled(channels, loudness):
    """Brings the loudest tenth of a second to `loudness` dB, or as near as the ceiling allows."""
    window = _count(0.1)
    level = max(math.hypot(*c[i : i + window]) for c in channels for i in range(0, len(c), window // 2))
    peak = max(max(map(abs, channel)) for channel in channels)
    gain = min(10 ** (loudness / 20) / level * math.sqrt(window), CEILING / peak)
    return [(Sound(channel) * gain).samples for channel in channels]


def _wrapped(sound, seconds):
    """Folds whatever rings past the end of a loop onto its start."""
    length = _count(seconds)
    samples = _zeros(length)
    for start in range(0, len(sound.samples), length):
        _add_into(samples, 0, sound.samples[start : start + length])
    return samples


def effect(sound, loudness=-16):
    """A sound that plays once, without its inaudible tail."""
    floor = max(map(abs, sound.samples)) * 2 * _SILENCE
    end = max(i for i, x in enumerate(sound.samples) if abs(x) > floor)
    return Recording(_levelled([Sound(sound.samples[:end]).faded(0.001, 0.01).samples], loudness), loops=False)


def loop(sound, seconds, loudness=-22):
    """A sound that repeats every `seconds`."""
    return Recording(_levelled([_wrapped(sound, seconds)], loudness), loops=True)


def music(parts, seconds, hall=2.2, loudness=-16):
    """A stereo loop of (sound, place) parts in one hall. A place runs from -1 on the left to 1 on the right."""
    everything = mix((0, part) for part, _ in parts) * 0.3
    channels = []
    for side, size in ((-1, 1.0), (1, 1.13)):
        direct = mix((0, part * math.sqrt((1 + side * place) / 2)) for part, place in parts)
        channels.append(_wrapped(direct + everything.echoes(hall, size), seconds))
    return Recording(_levelled(channels, loudness), loops=True)
