"""A rush in alchemy time, trailing sparks."""

from _instruments import chime, play, stream
from synth import loop

sparks = play(chime, "1'' 5'' 3'' 6'' 2'' 5'' 1''' 3'' 6'' 2'' 5'' 3''", 0.25)
sound = loop(stream(900, 3).trembling(4, 0.4) + sparks * 0.4, 3, loudness=-23)
