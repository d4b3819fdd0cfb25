"""A card of the plainest quality is revealed."""

from _instruments import lute, play
from synth import effect

sound = effect(play(lute, "1 5", 0.08), loudness=-18)
