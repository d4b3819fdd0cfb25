"""Specks for the motes shader. Each is a unit square whose colour holds its place in a box, and its flex its size."""

from random import Random

from modelling import Mesh, Vec, surface

chance = Random(1)
speck = surface([[Vec(x, y) for x in (-1, 1)] for y in (-1, 1)], lambda *_: "#ffffff")
model = Mesh.join(speck.having(colour=Vec(chance.random(), chance.random(), chance.random()), flex=chance.random())
                  for _ in range(700))
