"""A swift, steel-blue spindle with yellow sickles."""

from modelling import Fish

FIN = ["#e8b52a", "#ffe97a"]

model = Fish([(0.08, 0.07, -0.065, 0.05), (0.36, 0.155, -0.15, 0.105), (0.64, 0.09, -0.085, 0.06),
              (0.85, 0.018, -0.018, 0.014)],
             ["#1c3f8c", "#3f7fd0", "#dcecf7", "#ffffff"], mouth=(-0.005, 0.11, -0.022))
model.stroke([(0.2, 0.03), (0.48, 0.03), (0.8, 0.004)], 0.011, "#ffd94a")
model.gills(0.24, "#2b4f8f")
model.tail("moon", 0.21, ["#1c3f8c", "#5b9be0"])
model.dorsal("sickle", 0.38, 0.52, 0.15, FIN)
model.ventral("sickle", 0.46, 0.57, 0.13, FIN)
model.dorsal("spiny", 0.6, 0.8, 0.035, FIN)
model.ventral("spiny", 0.62, 0.8, 0.035, FIN)
model.flippers("leaf", 0.28, -0.03, 0.19, ["#2b5cab", "#8fc0f0"], droop=15, breadth=0.2)
model.eyes(0.125, 0.026, 0.031)
