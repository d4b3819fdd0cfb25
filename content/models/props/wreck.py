"""A junk that sank long ago, its side stove in. Scenery: it lies along x."""

from modelling import Mesh, Vec, blend, noise, smoothstep, steps, tube
from _junk import hull, sail

WOOD = "#3d3630"


def breach(point):
    return (point - Vec(point.x, 0.05, 0.05)).times((0, 1.5, 1)).length() - 0.15 + 0.06 * noise(point * 22)


planks = hull(["#4a4038", "#5c5040", "#6e604a", "#5c5040", "#7d5444"], "#8f8a5c").cut(breach)[1]
ribs = Mesh.join(tube([(0, -0.07, z), (0.1, -0.03, z), (0.13, 0.07 + 0.04 * noise(Vec(z * 40)), z)], [0.009, 0.005],
                      WOOD, 4)
                 for z in steps(5, -0.09, 0.19)).paired()
rags = sail(0.3, 0.5, "#9a6658", WOOD).cut(lambda p: noise(p * 13) + 0.25 if p.x > 0.015 else 1)[1]
stump = tube([(0, 0.05, 0.3), (0, 0.24, 0.34)], [0.013, 0.011, 0.004], WOOD)

model = (planks + ribs + stump + rags.turned(x=-16).moved(0, 0, -0.14)).turned(x=-7, y=90).moved(y=0.05)
model = model.map(lambda v: v._replace(glow=0, colour=blend(v.colour, "#3f9470",
                                                            0.7 * smoothstep(0.1, 0.7, noise(v.position * 9)))))
