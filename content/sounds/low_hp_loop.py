"""A heartbeat while the fish is near death."""

from _instruments import thud
from synth import loop

sound = loop(thud(85, 0.3) + thud(72, 0.3).at(0.22) * 0.7, 0.9, loudness=-17)
