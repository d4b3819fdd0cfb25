"""The common egg, speckled like a pebble."""

from math import dist

from _shell import on_face, shell

SPOTS = [(-0.17, 0.14, 0.05), (0.1, 0.27, 0.04), (0.2, 0.02, 0.065), (-0.03, -0.08, 0.045), (-0.24, -0.17, 0.06),
         (0.12, -0.27, 0.05), (-0.08, 0.36, 0.03), (-0.09, -0.35, 0.035), (0.31, -0.17, 0.04), (0.02, 0.11, 0.028)]
CENTRES = [(on_face(x, y), radius) for x, y, radius in SPOTS]

model = shell(["#d9c49a", "#f3e6c8", "#fff9e8"], 56, 112).painted(
    lambda p: min(dist((p.x, p.y, p.z), centre) - radius for centre, radius in CENTRES), "#7fa8b8")
