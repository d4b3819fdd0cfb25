"""A square from -1 to 1, for shaders that fill the screen."""

from modelling import Vec, surface

model = surface([[Vec(x, y) for x in (-1, 1)] for y in (-1, 1)], lambda *_: "#ffffff")
