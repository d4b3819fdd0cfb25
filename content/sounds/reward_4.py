"""A card of the fifth quality is revealed."""

from _instruments import bell, drum, note, play, zither
from synth import effect

run = play(zither, "6, 1 3 5 6 1' 3'", 0.05) + play(bell, "6' 1'' 3''", 0.1).at(0.35)
sound = effect((run + drum(note("6,,"))).ringing(), loudness=-15)
