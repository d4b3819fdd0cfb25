"""A card turns over."""

from _instruments import note, whoosh, wood
from synth import effect

sound = effect(whoosh((1200, 3000), 0.12) + wood(note("1''")).at(0.08) * 0.5, loudness=-24)
