"""A gout of flame."""

from _instruments import scatter, whoosh, wood
from synth import effect

sound = effect(whoosh((250, 900, 350), 0.6, 0.2) + scatter(wood, 9, 0.45, 1200, 2800) * 0.15, loudness=-18)
