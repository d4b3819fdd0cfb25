"""The dive begins."""

from _instruments import drum, gong, note, play, zither
from synth import effect

call = play(zither, "1 2 3 5 6 1' 2' 3' 5'", 0.04)
sound = effect((drum(note("1,,")) + gong(note("1,")) * 0.6 + call * 0.5).ringing(), loudness=-14)
