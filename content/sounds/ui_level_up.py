"""A card gains a level, or the spoils arrive."""

from _instruments import play, zither
from synth import effect

sound = effect(play(zither, "1 3 5 1' . 3'+5'+1''", 0.08).ringing(), loudness=-15)
