"""An ordinary button."""

from _instruments import note, wood
from synth import effect

sound = effect(wood(note("5'")), loudness=-21)
