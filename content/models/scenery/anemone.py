"""An anemone with bright tips."""

from modelling import Mesh, lathe, tube
from _plants import rooted


def arm(reach):
    path = [(reach * 0.25, 0.25, 0), (reach * 0.6, 0.62 - reach * 0.3, 0), (reach, 1 - reach * 0.65, 0)]
    return tube(path, [0.04, 0.035, 0.035, 0.04, 0], ["#e0508a", "#ff9a8f", "#fff6d0"], 3,
                4).having(glow=lambda p: p.y * 0.7)


arms = [arm(reach).turned(y=360 * i / count + 90 * reach) for reach, count in ((0.16, 4), (0.42, 7), (0.68, 9))
        for i in range(count)]
model = rooted(Mesh.join([lathe([(0.25, -0.05), (0.17, 0.15), (0.22, 0.3), (0, 0.32)], ["#6a2a66", "#d9487f"], 8),
                          *arms]), 1.8)
