"""The player's fish is hurt."""

from _instruments import crunch, thud
from synth import effect, tone

sound = effect(thud(120, 0.35) + crunch(700, 0.2) * 0.7 + tone((440, 250), 0.3, (1, 0.3)).struck() * 0.4, loudness=-14)
