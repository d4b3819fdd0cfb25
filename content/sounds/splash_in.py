"""The fish plunges back into the sea."""

from _instruments import bubble, scatter, thud
from synth import effect, noise

spray = noise(0.7).bandpass((2400, 500), 0.8).lowpass(5000).struck(0.015) * 3
sound = effect(spray + thud(110, 0.3) * 0.6 + scatter(bubble, 10, 0.5, 300, 900).at(0.08) * 0.3, loudness=-17)
