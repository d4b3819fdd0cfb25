"""Water slips past a fish at full stretch."""

from _instruments import bubble, scatter, stream
from synth import loop

sound = loop(stream(380, 3).trembling(2, 0.45) + scatter(bubble, 7, 3, 350, 800) * 0.15, 3, loudness=-29)
