"""A lemon disc with a pouting snout and a false eye."""

from modelling import Fish

FIN = ["#ffd21f", "#ffe96b", "#fff9d6"]

model = Fish([(0.07, 0.025, -0.06, 0.025), (0.2, 0.17, -0.17, 0.06), (0.46, 0.28, -0.26, 0.08),
              (0.7, 0.17, -0.16, 0.04),
              (0.82, 0.04, -0.04, 0.014)], ["#ffbe0f", "#ffdf3d", "#fff6c4"], mouth=(-0.025, 0.07, -0.022), detail=0.75)
model.bands([0.32], 0.08, "#fffaf0", bow=0.6)
model.bands([0.23], 0.08, "#232a45", bow=0.6)
model.spots([(0.62, 0.09, 0.045)], "#232a45")
model.tail("fan", 0.13, FIN)
model.dorsal("veil", 0.32, 0.66, 0.15, FIN)
model.ventral("round", 0.46, 0.76, 0.09, FIN)
model.flippers("leaf", 0.37, -0.05, 0.15, FIN)
model.eyes(0.215, 0.035, 0.046)
