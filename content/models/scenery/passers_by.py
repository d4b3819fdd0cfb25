"""Flat shoals, rays and whales for the shader of that name, all heading for +x.

The colour of each holds its place in a box, and flex is how far a vertex beats up and down.
"""

from random import Random

from modelling import Mesh, Vec, slab

SPRAT = [(0.5, 0), (0.15, 0.13), (-0.3, 0.02), (-0.5, 0.13), (-0.5, -0.13), (-0.3, -0.02), (0.15, -0.12)]
RAY = [(0.36, 0.04), (0.24, 0.07), (0.14, 0.2), (-0.08, 0.42), (-0.05, 0.16), (-0.2, 0.02), (-0.7, 0), (-0.2, -0.02),
       (-0.05, -0.14), (-0.08, -0.34), (0.14, -0.17), (0.24, -0.07), (0.36, -0.04), (0.29, 0)]
WHALE = [(0.5, 0.01), (0.46, 0.05), (0.34, 0.085), (0.14, 0.1), (-0.06, 0.085), (-0.15, 0.1), (-0.16, 0.07),
         (-0.37, 0.035), (-0.43, 0.08), (-0.51, 0.1), (-0.46, 0.02), (-0.5, -0.06), (-0.42, -0.035), (-0.37, 0),
         (-0.14, -0.055), (0.08, -0.095), (0.04, -0.16), (-0.02, -0.21), (0.1, -0.17), (0.18, -0.1), (0.34, -0.08),
         (0.46, -0.04)]

chance = Random(4)


def shape(outline, size, flex):
    face = Mesh(triangle for triangle in slab(outline, 0, 1, "#ffffff").triangles if triangle[0].normal.z < -0.5)
    return face.having(flex=lambda p: size * flex(p)).scaled(size)


def shoal():
    def member():
        x = chance.gauss(0, 3.2)
        fish = shape(SPRAT, chance.uniform(0.7, 1.1), lambda p: 0.25)
        return fish.moved(x, chance.gauss(0, 1.1) - 0.05 * x * x)

    return Mesh.join(member() for _ in range(30)).having(glow=1)


def placed(mesh, near, far):
    return mesh.having(colour=Vec(chance.random(), chance.random(), chance.uniform(near, far)))


model = Mesh.join([*(placed(shape(WHALE, 30, lambda p: 0.03 * (0.5 - p.x) ** 2), 0.8, 1) for _ in range(2)),
                   *(placed(shape(RAY, 7, lambda p: 0.7 * p.y * p.y), 0.3, 0.8) for _ in range(7)),
                   *(placed(shoal(), 0, 0.7) for _ in range(22))])
