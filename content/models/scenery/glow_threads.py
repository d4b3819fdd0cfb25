"""Threads beaded with light. They stand like any plant, and are meant to be hung from a roof."""

from modelling import Mesh, ball, steps, tube
from _plants import rooted


def thread(x, length):
    beads = (ball(0.008 + 0.014 * t, "#a8fff0", 4).moved(x, length * t) for t in steps(3, 0.35, 1))
    return Mesh.join([tube([(x, -0.1, 0), (x, length, 0)], 0.003, ["#1f5a8a", "#5fe0e0"], 3, 3), *beads])


model = rooted(Mesh.join([thread(0, 1), thread(-0.13, 0.62), thread(0.15, 0.78)]).having(glow=1), 0.7)
