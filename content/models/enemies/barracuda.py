"""A striped spear of a hunter."""

from modelling import Fish

FIN = ["#35545c", "#d9d36a"]

model = Fish([(0.08, 0.028, -0.042, 0.024), (0.3, 0.078, -0.075, 0.048), (0.62, 0.065, -0.06, 0.038),
              (0.86, 0.022, -0.022, 0.012)],
             ["#2c535c", "#8fb5b0", "#f2f7ee"], mouth=(-0.004, 0.17, -0.018), gape=26)
for s in (0.34, 0.42, 0.5, 0.58, 0.66, 0.74):
    model.stroke([(s + 0.018, model.top(s) - 0.01), (s, 0.02), (s + 0.014, -0.022)], 0.011, "#1c333f")
model.gills(0.26, "#1c333f")
model.teeth(5, 0.032)
model.tail("moon", 0.13, FIN)
model.dorsal("spiny", 0.34, 0.47, 0.075, FIN)
model.dorsal("sickle", 0.64, 0.73, 0.075, FIN)
model.ventral("sickle", 0.64, 0.73, 0.07, FIN)
model.flippers("leaf", 0.28, -0.035, 0.12, FIN, breadth=0.22)
model.eyes(0.18, 0.024, 0.025, iris="#ffd23a", frown=20)
