"""What stops a fish at the shelf."""

from modelling import terrain_collider
from _outlines import SHELF

model = terrain_collider(SHELF)
