"""A shining pearl: a soul, a pickup or a shot, as it is tinted."""

from modelling import ball

model = ball(0.5, ["#bfe6ff", "#ffffff"], 14).having(glow=0.7)
