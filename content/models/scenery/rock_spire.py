"""A cluster of stone pillars, like the peaks of an ink painting."""

from modelling import Mesh, boulder

PILLARS = [(0, 0, 1, 0.3), (0.19, -0.08, 0.62, 0.24), (-0.17, -0.06, 0.42, 0.24)]

model = Mesh.join(boulder("#46697f", "#6fb58f", seed).scaled(width, 1.4 * height, width).moved(x, 0.3 * height, z)
                  for seed, (x, z, height, width) in enumerate(PILLARS))
