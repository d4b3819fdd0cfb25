"""The smallest prey: a silver sliver that swims in schools."""

from modelling import Fish

FIN = ["#2f62b8", "#e6f7ff"]

model = Fish([(0.08, 0.07, -0.06, 0.04), (0.32, 0.125, -0.115, 0.065), (0.6, 0.08, -0.075, 0.04),
              (0.8, 0.028, -0.028, 0.014)],
             ["#173f94", "#4f8fdc", "#f4fbff", "#ffffff"], mouth=(-0.005, 0.08, -0.015), detail=0.6)
model.tail("fork", 0.15, FIN)
model.dorsal("sail", 0.33, 0.52, 0.08, FIN)
model.flippers("leaf", 0.26, -0.04, 0.13, FIN)
model.eyes(0.125, 0.022, 0.04)
model.stroke([(0.24, 0.03), (0.5, 0.025), (0.76, 0.004)], 0.009, "#ffe28a")
