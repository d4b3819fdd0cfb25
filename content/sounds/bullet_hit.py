"""A shot bursts on its target."""

from _instruments import bubble, crunch
from synth import effect

sound = effect(bubble(380, 0.09) + crunch(1600, 0.09) * 0.5, loudness=-21)
