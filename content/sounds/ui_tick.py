"""One second of a countdown."""

from _instruments import note, wood
from synth import effect

sound = effect(wood(note("1'")), loudness=-21)
