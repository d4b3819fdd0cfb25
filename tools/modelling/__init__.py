"""What a model's program builds with. Space is left-handed: x to the right, y up, z forward."""

from .fish import Fish
from .maths import Vec, blend, curve, gradient, mix, noise, rgb, smoothstep, steps
from .mesh import Mesh
from .shapes import ball, blade, boulder, box, lathe, slab, surface, tube
from .terrain import terrain, terrain_collider
