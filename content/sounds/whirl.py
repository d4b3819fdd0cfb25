"""A whirlpool draws everything in."""

from _instruments import bubble, scatter, whoosh
from synth import effect

sound = effect(
    whoosh((250, 900, 400, 1300, 500), 1.1).trembling(7, 0.5) + scatter(bubble, 12, 0.9, 300, 900) * 0.2,
    loudness=-18,
)
