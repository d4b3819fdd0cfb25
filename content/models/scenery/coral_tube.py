"""A clump of violet tube sponges."""

from modelling import Mesh, lathe

TUBES = [(0, 0.05, 1, 2), (-0.17, -0.05, 0.72, 13), (0.18, 0, 0.8, -11), (0.05, -0.18, 0.48, -5),
         (-0.3, 0.06, 0.45, 26), (0.32, -0.08, 0.4, -28)]

sponge = lathe([(0.05, -0.1), (0.1, 0.3), (0.105, 0.7), (0.135, 0.96), (0.11, 1), (0.07, 0.85), (0, 0.8)],
               ["#3d2a85", "#6a45c4", "#9a68e8", "#dcb0ff", "#ffe6ff", "#3d2a85", "#1c1447"], 6)
model = Mesh.join(sponge.scaled(0.5 + height / 2, height, 0.5 + height / 2).turned(x=-12, z=lean).moved(x, 0, z)
                  for x, z, height, lean in TUBES)
