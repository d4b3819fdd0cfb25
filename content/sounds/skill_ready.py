"""A skill can be used again."""

from _instruments import bell, play
from synth import effect

sound = effect(play(bell, "5' 2''", 0.08), loudness=-21)
