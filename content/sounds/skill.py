"""A skill is unleashed."""

from _instruments import drum, note, play, whoosh, zither
from synth import effect

sound = effect(
    whoosh((300, 2400), 0.35, 0.7) * 0.7 + play(zither, "1+5+1'", 1).at(0.2) + drum(note("1,,")).at(0.2),
    loudness=-15,
)
