"""A mound of golden bubble coral."""

from modelling import Mesh, ball

BUBBLES = [(0, 0.5, 0.05, 0.22), (-0.27, 0.36, -0.05, 0.19), (0.28, 0.34, 0, 0.2), (0.02, 0.24, -0.22, 0.2),
           (-0.48, 0.1, 0, 0.18), (0.5, 0.09, -0.04, 0.16), (-0.25, 0.06, -0.26, 0.16), (0.27, 0.06, -0.27, 0.15),
           (0, 0.1, 0.1, 0.36)]

model = Mesh.join(ball(radius, ["#b8402f", "#ff9a3c", "#ffe9a8"], 6).moved(x, y, z) for x, y, z, radius in BUBBLES)
