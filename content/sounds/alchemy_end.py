"""The gold fades from the sea."""

from _instruments import bell, play, whoosh
from synth import effect

sound = effect((play(bell, "1'' 6' 5' 3' 2' 1'", 0.08) + whoosh((2400, 400), 0.7) * 0.25).ringing(), loudness=-17)
