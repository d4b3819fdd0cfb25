"""Three stones in the sand."""

from modelling import Mesh, boulder

STONES = [(0, 0, 1), (0.7, -0.2, 0.5), (-0.6, -0.3, 0.35)]

model = Mesh.join(boulder("#6a8794", "#b8c4ac", seed, 5).scaled(size, 0.7 * size, size).moved(x, 0.1 * size, z)
                  for seed, (x, z, size) in enumerate(STONES))
