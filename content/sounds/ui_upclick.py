"""A button that improves something."""

from _instruments import chime, note, play, wood
from synth import effect

sound = effect(play(chime, "5' 1''", 0.06) + wood(note("5")) * 0.6, loudness=-19)
