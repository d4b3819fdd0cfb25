"""One more line of a result appears."""

from _instruments import chime, note
from synth import effect

sound = effect(chime(note("6'")), loudness=-22)
