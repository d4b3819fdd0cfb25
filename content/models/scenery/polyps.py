"""A crust of button polyps, for rock faces."""

from modelling import Mesh, lathe

BUTTONS = [(0, 0, 1), (0.42, 0.12, 0.7), (-0.3, 0.3, 0.6), (-0.14, -0.38, 0.5), (0.3, -0.3, 0.4)]

button = lathe([(0.2, -0.1), (0.28, 0.2), (0.17, 0.26), (0, 0.1)], ["#7a2a66", "#c8507f", "#f09aa0", "#5a2458"], 7)
model = Mesh.join(button.scaled(size).moved(x, 0, z) for x, z, size in BUTTONS)
