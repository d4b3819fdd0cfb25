"""A heap of gold is revealed."""

from _instruments import chime, scatter
from synth import effect

sound = effect(scatter(chime, 9, 0.4, 1700, 3000), loudness=-19)
