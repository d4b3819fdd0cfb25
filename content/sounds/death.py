"""The run is over."""

from _instruments import bubble, gong, note, play, scatter, zither
from synth import effect

fall = play(zither, "6 5 3 2 . 6,~", 0.17)
sound = effect((fall + gong(note("6,,")).at(0.85) * 0.7 + scatter(bubble, 8, 0.9, 250, 600) * 0.2).ringing(1.2))
