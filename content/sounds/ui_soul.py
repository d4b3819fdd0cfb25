"""The soul track opens."""

from _instruments import bell, play, whoosh
from synth import effect

sound = effect((play(bell, "6 3' 6'", 0.11) + whoosh((400, 1600), 0.6) * 0.3).ringing(1.2, 0.5), loudness=-18)
