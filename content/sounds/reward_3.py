"""A card of the fourth quality is revealed."""

from _instruments import bell, play, zither
from synth import effect

run = play(zither, "1 3 5 1' 3'", 0.06) + play(bell, "5' 1''", 0.1).at(0.3)
sound = effect(run.ringing(), loudness=-16)
