"""A tall stalk of kelp."""

from math import sin

from modelling import Mesh, Vec, blade, blend, noise, steps, tube
from _plants import rooted


def stalk(y):
    return Vec(0.022 * sin(y * 8), y, 0)


def frond(i, y):
    side, size = (-1) ** i, 0.9 + 0.25 * noise(Vec(i))
    path = [stalk(y) + Vec(side * x, up, side * x * noise(Vec(i, 4))) * size
            for x, up in ((0, 0), (0.06, 0.06), (0.085, 0.18))]
    colours = [blend("#14584a", "#2f9458", y), blend("#2f9458", "#b8d94f", y)]
    return blade(path, [0.003, 0.022, 0.02, 0], colours, (0, 0, -1), 4).having(glow=0.15)


stem = tube([stalk(y) for y in steps(8, -0.03, 0.86)], [0.007, 0.003], ["#12463f", "#5fa848"], 3, 12)
model = rooted(stem + Mesh.join(frond(i, y) for i, y in enumerate(steps(13, 0.03, 0.84))), 1)
