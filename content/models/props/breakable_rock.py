"""A pale, cracked stone that looks ready to give way."""

from modelling import Mesh, ball, boulder

CHUNKS = [(-0.22, -0.24, 0.58), (0.23, -0.22, 0.6), (-0.24, 0.16, 0.52), (0.2, 0.2, 0.56), (0, 0.32, 0.36),
          (0, -0.02, 0.5)]

seams = ball(0.42, "#ffb347", 10).scaled(1, 1, 0.5).having(glow=1)
model = seams + Mesh.join(boulder("#b08d6a", "#e0c79a", seed, 7).scaled(size).moved(x, y)
                          for seed, (x, y, size) in enumerate(CHUNKS))
