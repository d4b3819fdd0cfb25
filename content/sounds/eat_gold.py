"""A golden fish is swallowed."""

from _instruments import bubble, chime, play
from synth import effect

sound = effect(bubble(330, 0.16) + play(chime, ". 1'' 3'' 5''", 0.05) * 0.7, loudness=-17)
