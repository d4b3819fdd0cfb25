"""Gold lands in the purse."""

from _instruments import chime, play
from synth import effect

sound = effect(play(chime, "5'' 1'''", 0.045), loudness=-22)
