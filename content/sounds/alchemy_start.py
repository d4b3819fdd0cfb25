"""Alchemy time: a gong and a climbing zither, four seconds that go round until it ends."""

from _instruments import drum, gong, note, play, zither
from synth import loop

climb = play(zither, "1, 2, 3, 5, 6, 1 2 3 | 5, 6, 1 2 3 5 6 1' | 1 2 3 5 6 1' 2' 3' | 5 6 1' 2' 3' 5' 6' 1''", 0.1)
sound = loop(gong(note("1,")) + drum(note("1,,")) + climb * 0.4, 4, loudness=-14)
