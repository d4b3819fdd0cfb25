"""A panel opens, or a card is picked."""

from _instruments import bubble, lute, play
from synth import effect

sound = effect(play(lute, "5 1'", 0.06) + bubble(500) * 0.5, loudness=-19)
