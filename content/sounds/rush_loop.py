"""Water tears past a rushing fish."""

from _instruments import bubble, scatter, stream
from synth import loop

sound = loop(stream(750, 3).trembling(4, 0.4) + scatter(bubble, 26, 3, 450, 1300) * 0.25, 3, loudness=-24)
