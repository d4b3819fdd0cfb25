"""Plump reef prey in orange and white."""

from modelling import Fish

FIN = ["#ff7a1f", "#ff9a3c", "#ffd9a0"]

model = Fish([(0.07, 0.11, -0.1, 0.06), (0.33, 0.21, -0.19, 0.1), (0.6, 0.14, -0.13, 0.06), (0.78, 0.06, -0.06, 0.02)],
             ["#f2590f", "#ff8226", "#ffb45c"], mouth=(-0.025, 0.08, -0.03), detail=0.75)
model.bands([0.28, 0.52, 0.73], 0.095, "#2a1620")
model.bands([0.28, 0.52, 0.73], 0.065, "#fffaf0")
model.tail("fan", 0.17, FIN)
model.dorsal("round", 0.24, 0.66, 0.09, FIN)
model.ventral("round", 0.5, 0.66, 0.09, FIN)
model.flippers("fan", 0.33, -0.05, 0.15, FIN)
model.eyes(0.135, 0.045, 0.05)
