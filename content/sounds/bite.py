"""Jaws snap shut."""

from _instruments import crunch, thud
from synth import effect

sound = effect(crunch(1700, 0.07) + crunch(1000, seed=1).at(0.04) + thud(150, 0.18).at(0.03) * 0.7)
