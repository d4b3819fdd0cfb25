"""A wall holds."""

from _instruments import crunch, thud, wood
from synth import effect

sound = effect(thud(130, 0.2) + wood(310) * 0.7 + crunch(1100, 0.1) * 0.5, loudness=-17)
