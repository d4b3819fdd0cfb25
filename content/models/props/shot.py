"""A hot, bright gob with a tail, flying along +z."""

from modelling import lathe

model = lathe([(0, -0.75), (0.07, -0.45), (0.17, -0.15), (0.24, 0.03), (0.21, 0.15), (0.12, 0.23), (0, 0.26)],
              ["#ff5a2e", "#fff3c4"]).having(glow=1).turned(x=90)
