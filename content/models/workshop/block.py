"""A unit cube for the developer scenes."""

from modelling import box

model = box(1, 1, 1, "#c9b48a")
