"""The sticky end of a frog fish's tongue."""

from modelling import ball

model = ball(0.12, ["#ff5f80", "#ffc2cc"], 12).having(glow=0.4)
