"""Another tab of the lobby."""

from _instruments import bubble, note, wood
from synth import effect

sound = effect(wood(note("2'")) + bubble(620) * 0.6, loudness=-21)
