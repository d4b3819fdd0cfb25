"""The ribs and spine of a dragon that came here before. It lies along x, 1 long."""

from math import pi, sin

from modelling import Mesh, ball, steps, tube

BONE = ["#f0ead0", "#a8b4b0"]


def joint(x):
    y = 0.3 * sin(pi * (x + 0.5)) - 0.02
    rib = tube([(x, y, 0), (x + 0.015, y * 0.8, -0.05), (x + 0.045, y * 0.1, -0.06)], [0.009, 0.009, 0], BONE, 4, 5)
    thorn = tube([(x, y, 0), (x + 0.025, y + 0.06, 0)], [0.011, 0], BONE, 4, 1)
    return Mesh.join([ball(0.021, BONE, 5).scaled(1.5, 1, 1).moved(x, y), thorn, rib, rib.scaled(1, 1, -1)])


model = Mesh.join(joint(x) for x in steps(19, -0.5, 0.5)).having(glow=0.4)
