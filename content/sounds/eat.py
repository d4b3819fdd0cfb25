"""A small fish goes down in one gulp."""

from _instruments import bubble
from synth import effect, tone

sound = effect(tone((520, 230, 620), 0.16, (1, 0.2)).struck(0.008) + bubble(700).at(0.06) * 0.4, loudness=-17)
