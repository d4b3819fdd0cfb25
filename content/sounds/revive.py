"""The fish comes back to life."""

from _instruments import bell, play, whoosh
from synth import effect

breath = whoosh((300, 2400), 0.5, 0.8)
sound = effect((breath * 0.5 + play(bell, "1' 5' 1'' 3''", 0.08).at(0.35)).ringing(1.1))
