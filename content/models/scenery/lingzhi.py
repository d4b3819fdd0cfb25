"""Mushrooms of long life, whose caps light the caves."""

from modelling import Mesh, lathe, tube
from _plants import rooted

STALKS = [(0.06, 0, 0.88, 1), (-0.3, -0.08, 0.55, 0.7), (0.34, -0.1, 0.36, 0.55)]

cap = lathe([(0, 0), (0.27, -0.02), (0.23, 0.08), (0.11, 0.15), (0, 0.16)],
            ["#fff0d0", "#ffd0f0", "#f060c8", "#b040d0", "#8a3ad0"], 8).having(glow=1)


def mushroom(x, z, height, size):
    stalk = tube([(x * 0.3, -0.1, z), (x * 0.8, height / 2, z), (x, height, z)], [0.04, 0.025], ["#3d2a85", "#e8c8ff"],
                 4, 3)
    return stalk.having(glow=0.5) + cap.scaled(size).turned(z=-40 * x).moved(x, height, z)


model = rooted(Mesh.join(mushroom(*stalk) for stalk in STALKS), 0.5)
