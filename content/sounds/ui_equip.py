"""A card drops into its slot."""

from _instruments import chime, play, thud
from synth import effect

sound = effect(thud(170, 0.14) + play(chime, ". 1' 5'", 0.05), loudness=-17)
