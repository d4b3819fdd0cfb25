"""A shut treasure box glitters."""

from _instruments import chime, play
from synth import loop

sound = loop(play(chime, "5'' 1''' . . . . 6'' . . 3''", 0.15).ringing(1.0, 0.6), 3, loudness=-28)
