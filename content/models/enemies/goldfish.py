"""A round-bellied prize with a silken tail."""

from math import sin

from modelling import Fish

FIN = ["#ff6a3d", "#ffb39c", "#fff3ea"]

model = Fish([(0.06, 0.1, -0.09, 0.07), (0.26, 0.19, -0.2, 0.125), (0.46, 0.12, -0.13, 0.08),
              (0.58, 0.045, -0.04, 0.025)],
             ["#ffd9c4", "#fff3e6", "#fffaf0"], mouth=(-0.02, 0.07, -0.025), detail=0.85)
model.paint(lambda s, y: 0.03 + 0.07 * sin(s * 21 + 1.2) - y, "#f5472c")
model.tail("veil", 0.3, FIN)
model.dorsal("veil", 0.2, 0.42, 0.16, FIN)
model.ventral("veil", 0.33, 0.46, 0.13, FIN)
model.flippers("fan", 0.23, -0.08, 0.17, FIN)
model.eyes(0.115, 0.035, 0.052, bulge=0.7)
