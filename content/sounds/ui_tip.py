"""A notice appears."""

from _instruments import chime, play
from synth import effect

sound = effect(play(chime, "3' 6'", 0.09).ringing(0.5), loudness=-21)
