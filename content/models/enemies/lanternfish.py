"""Prey of the dark, given away by its row of lights."""

from modelling import Fish

FIN = ["#5a6fd0", "#b6f4ff"]

model = Fish([(0.06, 0.095, -0.085, 0.05), (0.24, 0.14, -0.135, 0.075), (0.56, 0.08, -0.08, 0.04),
              (0.8, 0.028, -0.028, 0.012)],
             ["#34389a", "#6577dc", "#b5c4ff"], mouth=(-0.02, 0.1, -0.04), detail=0.65)
model.spots([(0.27 + 0.09 * i, -0.06 + 0.012 * i, 0.023 - 0.002 * i) for i in range(6)], "#9dfff0", glow=1)
model.tail("fork", 0.14, FIN)
model.dorsal("round", 0.3, 0.48, 0.09, FIN)
model.flippers("leaf", 0.25, 0.0, 0.15, FIN, droop=-10)
model.eyes(0.115, 0.035, 0.055, iris="#4fe8e0", glow=1)
