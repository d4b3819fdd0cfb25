"""The cliffs and the sea bed that enclose the level."""

from modelling import terrain
from _outlines import BASIN

model = terrain(BASIN)
