"""A treasure box springs open."""

from _instruments import bell, chime, play, scatter, thud, wood
from synth import effect

lid = play(wood, "5, 1", 0.08) + thud(120)
sound = effect(
    lid + play(bell, "1' 3' 5' 1''", 0.06).at(0.15) * 0.7 + scatter(chime, 8, 0.5, 1800, 3200).at(0.25) * 0.3,
    loudness=-15,
)
