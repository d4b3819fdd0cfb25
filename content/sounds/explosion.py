"""A mine goes off under water."""

from _instruments import bubble, scatter, thud
from synth import effect, noise

blast = noise(1.3).lowpass((2200, 350, 120)).struck(0.006) * 4
sound = effect(blast + thud(70, 0.8) + scatter(bubble, 12, 0.8, 200, 600).at(0.15) * 0.15, loudness=-12)
