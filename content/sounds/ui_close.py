"""A panel closes, or a pick is dropped."""

from _instruments import play, wood
from synth import effect

sound = effect(play(wood, "1' 5", 0.07), loudness=-21)
