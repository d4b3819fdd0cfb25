"""A shield closes round the fish."""

from _instruments import bell, note
from synth import effect, tone

sound = effect(
    tone((147, 294, 294), 0.7, (1, 0.5, 0.3)).trembling(14, 0.4).swelled(0.3) * 0.5 + bell(note("5'")).at(0.2),
    loudness=-17,
)
