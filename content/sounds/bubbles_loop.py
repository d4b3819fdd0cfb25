"""Bubbles well up from a vent."""

from _instruments import bubble, scatter, stream
from synth import loop

sound = loop(scatter(bubble, 46, 4, 260, 1000) + stream(250, 4) * 0.3, 4)
