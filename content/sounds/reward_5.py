"""A card of the sixth quality is revealed."""

from _instruments import bell, gong, note, play, zither
from synth import effect

run = play(zither, "5, 1 2 3 5 6 1' 2'", 0.05) + play(bell, "5' 6' 2'' 5''", 0.09).at(0.4)
sound = effect((run + gong(note("5,"))).ringing(1.0), loudness=-14)
