"""Loot scatters."""

from _instruments import bubble, chime, scatter
from synth import effect

sound = effect(scatter(bubble, 3, 0.12, 600, 1000) + scatter(chime, 3, 0.15, 1700, 2600) * 0.4, loudness=-22)
