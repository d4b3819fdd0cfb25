"""Shelves of jade plate coral."""

from modelling import Mesh, lathe, noise

PLATES = [(0, 0.75, 0.1, 0.8), (-0.3, 0.48, -0.05, 0.85), (0.3, 0.32, -0.12, 0.75)]

plate = lathe([(0.05, -1), (0.08, -0.25), (0.3, -0.09), (0.5, 0), (0.46, 0.04), (0.25, 0.02), (0, 0.03)],
              ["#1c4a5c", "#1f6670", "#2a9490", "#e6ffc4", "#7de6b0", "#3fbf9c", "#2a9490"], 14)
plate = plate.having(position=lambda p: p + p.times((0.2, 0, 0.2)) * noise(p * 5) + (0, 0.05 * noise(p * 4, 1), 0))
model = Mesh.join(plate.scaled(size, y + 0.1, size).turned(y=200 * y).turned(x=-14, z=-30 * x).moved(x, y, z)
                  for x, y, z, size in PLATES)
