"""A square from -1 to 1 for a shader that fills the screen, in strips so that vertices can carry a gradient."""

from modelling import Vec, steps, surface

model = surface([[Vec(x, y) for x in (-1, 1)] for y in steps(12, -1, 1)], lambda *_: "#ffffff")
