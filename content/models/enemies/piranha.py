"""A small hunter that is mostly underbite."""

from modelling import Fish

FIN = ["#3a3550", "#e0403a"]

model = Fish([(0.06, 0.08, -0.14, 0.06), (0.32, 0.25, -0.23, 0.1), (0.6, 0.16, -0.15, 0.055),
              (0.8, 0.04, -0.04, 0.016)],
             ["#33344f", "#6c7394", "#a3a5b8"], mouth=(-0.015, 0.19, -0.07), detail=0.85)
model.paint(lambda s, y: y + 0.0 + 0.28 * s * s + 0.045, "#ee4433")
model.gills(0.31, "#23233a")
model.teeth(4, 0.055)
model.tail("moon", 0.2, FIN)
model.dorsal("spiny", 0.3, 0.64, 0.12, FIN)
model.ventral("sickle", 0.52, 0.68, 0.12, FIN)
model.flippers("leaf", 0.34, -0.1, 0.16, ["#ee4433", "#ffb070"], breadth=0.28)
model.eyes(0.15, 0.065, 0.048, iris="#ff4a2e", frown=25)
