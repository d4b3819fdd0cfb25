"""A current runs through a cave."""

from _instruments import stream
from synth import loop

sound = loop(stream(300, 4).trembling(0.5, 0.4) + stream(800, 4).reversed().trembling(0.75, 0.7) * 0.3, 4)
