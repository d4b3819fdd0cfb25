"""Wounds close."""

from _instruments import bell, bubble, play, scatter
from synth import effect

sound = effect(play(bell, "3' 5' 6'", 0.09) + scatter(bubble, 5, 0.4, 600, 1200) * 0.25, loudness=-19)
