"""Something strikes another fish."""

from _instruments import crunch, thud
from synth import effect

sound = effect(thud(190, 0.15) + crunch(1300, 0.08) * 0.6, loudness=-19)
