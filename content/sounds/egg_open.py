"""An egg bursts into light."""

from _instruments import bell, play, thud, whoosh
from synth import effect

light = play(bell, "1' 2' 3' 5' 6' 1'' 3''", 0.045)
sound = effect((thud(140) + whoosh((600, 3500), 0.5, 0.15) * 0.5 + light * 0.6).ringing(1.0), loudness=-15)
