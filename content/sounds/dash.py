"""A burst of speed."""

from _instruments import bubble, scatter, whoosh
from synth import effect

sound = effect(whoosh((350, 1500, 700), 0.45, 0.25) + scatter(bubble, 5, 0.3, 500, 1100) * 0.25, loudness=-19)
