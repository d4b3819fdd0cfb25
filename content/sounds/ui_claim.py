"""A reward is taken."""

from _instruments import bell, play
from synth import effect

sound = effect(play(bell, "5' 6' 1'' 3''", 0.06), loudness=-17)
