"""The fish grows into its next rank."""

from _instruments import bell, drum, gong, note, play, zither
from synth import effect

run = play(zither, "5, 6, 1 2 3 5 6 1' 2' 3'", 0.04) * 0.6 + play(bell, "5'+1''+3''", 1).at(0.42)
sound = effect((drum(note("1,,")) + run + gong(note("1,")).at(0.42) * 0.6).ringing(1.0), loudness=-13)
