"""The fish breaks the surface."""

from _instruments import bubble, scatter, whoosh
from synth import effect

sound = effect(whoosh((600, 2800, 2000), 0.45, 0.15) + scatter(bubble, 7, 0.4, 900, 1900).at(0.08) * 0.25, loudness=-19)
