"""The combo shifts up a gear."""

from _instruments import lute, play
from synth import effect

sound = effect(play(lute, "5 6 1' 3'", 0.045), loudness=-18)
