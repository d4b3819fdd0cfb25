"""A wall crumbles."""

from _instruments import crunch, scatter, thud, wood
from synth import effect

sound = effect(thud(90, 0.45) + crunch(800, 0.5) + scatter(wood, 11, 0.55, 250, 900).at(0.05) * 0.4, loudness=-14)
