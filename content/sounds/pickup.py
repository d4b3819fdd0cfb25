"""Loot reaches the fish."""

from _instruments import bubble, chime, play
from synth import effect

sound = effect(play(chime, "3'' 6''", 0.05) + bubble(800) * 0.4, loudness=-22)
