"""A mossy boulder with two stones at its foot."""

from modelling import boulder

STONE, MOSS = "#4f7488", "#7fbf8f"

model = (boulder(STONE, MOSS, 1).scaled(1.15, 0.95, 1).moved(y=0.3)
         + boulder(STONE, MOSS, 2, 7).scaled(0.5).moved(0.6, 0.1, -0.2)
         + boulder(STONE, MOSS, 3, 6).scaled(0.32).moved(-0.58, 0.06, -0.25))
