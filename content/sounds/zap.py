"""Lightning leaps between fish."""

from _instruments import crunch
from synth import effect, tone

arc = tone((900, 260), 0.35, (1, 0.6, 0.5, 0.3)).trembling(55, 0.9).struck()
sound = effect(arc + crunch(2800, 0.3).trembling(38, 0.8) * 0.7, loudness=-19)
