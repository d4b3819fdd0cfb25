"""A large fish is swallowed."""

from _instruments import bubble, crunch, scatter
from synth import effect, tone

gulp = tone((330, 130, 380), 0.34, (1, 0.4, 0.2)).struck(0.012)
sound = effect(gulp + crunch(900) * 0.4 + scatter(bubble, 4, 0.25, 350, 700).at(0.1) * 0.3, loudness=-15)
