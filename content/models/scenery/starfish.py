"""A starfish that lies flat on the origin, about 1 across."""

from modelling import Mesh, tube

arm = tube([(0, 0.04, 0), (0.5, 0.03, 0)], [0.15, 0.09, 0], ["#ffb45c", "#ff6a3c"], 4, 2)
model = Mesh.join(arm.turned(y=72 * i) for i in range(5)).having(glow=0.25)
