"""A card of the second quality is revealed."""

from _instruments import bell, lute, note, play
from synth import effect

sound = effect(play(lute, "1 3 5", 0.07) + bell(note("5")).at(0.14) * 0.5, loudness=-17)
