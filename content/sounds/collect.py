"""A rare find."""

from _instruments import bell, play
from synth import effect

sound = effect(play(bell, "1' 5' 6' 1'' . 5''", 0.07).ringing())
