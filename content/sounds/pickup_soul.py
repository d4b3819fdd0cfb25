"""A soul is drawn in."""

from _instruments import chime, note
from synth import effect, tone

sound = effect(
    tone((note("6"), note("6'"), note("6'")), 0.25).swelled(0.3) * 0.4 + chime(note("3''")).at(0.1),
    loudness=-23,
)
