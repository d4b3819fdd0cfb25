"""A card of the rarest quality is revealed."""

from _instruments import bell, drum, gong, note, play, zither
from synth import effect

run = play(zither, "1, 5, 1 2 3 5 6 1' 2' 3'", 0.045) + play(bell, "5' 1'' 3'' 5'' 1'''", 0.09).at(0.45)
sound = effect((run + gong(note("1,")) + drum(note("1,,"))).ringing(1.2), loudness=-14)
