"""A card of the third quality is revealed."""

from _instruments import bell, note, play, zither
from synth import effect

sound = effect(play(zither, "1 3 5 1'", 0.07) + bell(note("1''")).at(0.21) * 0.5, loudness=-16)
