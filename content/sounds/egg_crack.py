"""An egg's shell gives way."""

from _instruments import crunch, scatter, wood
from synth import effect

sound = effect(scatter(wood, 6, 0.3, 900, 2200) + crunch(2400).at(0.3), loudness=-19)
