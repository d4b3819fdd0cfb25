"""The stalk of a frog fish's tongue. It runs from the origin to z = 1, and a clip stretches it."""

from modelling import tube

model = tube([(0, 0, 0), (0, 0, 0.5), (0, 0, 1)], [0.06, 0.034, 0.046], ["#d9405e", "#ff8fa3"], sides=8).having(glow=0.3)
