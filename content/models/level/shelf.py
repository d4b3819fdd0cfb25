"""The mossy shelf above the caves."""

from modelling import terrain
from _outlines import SHELF

model = terrain(SHELF, top="#8fa878", seed=7)
