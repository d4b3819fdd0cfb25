"""A length of the great chain that once held the jiao. It runs up from the origin, 1 long."""

from modelling import Mesh, tube

LINKS = 16

loop = [(0.3, 0.2, 0), (0.3, 0.8, 0), (0, 1.15, 0), (-0.3, 0.8, 0), (-0.3, 0.2, 0), (0, -0.15, 0)]
link = tube(loop + loop[:1], 0.1, ["#6a6a70", "#b08a5c", "#6a6a70"], 4, 12)
model = Mesh.join(link.turned(y=15 + 70 * (i % 2)).moved(y=i) for i in range(LINKS)).scaled(1 / LINKS).having(glow=0.3)
