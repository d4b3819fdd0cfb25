"""Stars circle a stunned fish."""

from _instruments import chime, play
from synth import effect

sound = effect(play(chime, "3'' 1'' 6' 3'' 1'' 6'", 0.08), loudness=-23)
