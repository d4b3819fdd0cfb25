"""What stops a fish at the cliffs and the sea bed."""

from modelling import terrain_collider
from _outlines import BASIN

model = terrain_collider(BASIN)
