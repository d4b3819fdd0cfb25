"""Not now: locked, cooling down or too dear."""

from _instruments import play, thud, wood
from synth import effect

sound = effect(play(wood, "6, 6,", 0.11) + thud(130, 0.15) * 0.4, loudness=-19)
