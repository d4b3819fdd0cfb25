"""Ice spreads through the water."""

from _instruments import chime, scatter, whoosh
from synth import effect

sound = effect(
    (scatter(chime, 12, 0.45, 2000, 4200) * 0.6 + whoosh((3500, 1500), 0.6, 0.15) * 0.5).ringing(),
    loudness=-19,
)
