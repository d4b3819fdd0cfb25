"""The hunter that everybody knows by its fin."""

from modelling import Fish

FIN = ["#48627f", "#3a506c", "#1d2a3f"]

model = Fish([(0.07, 0.06, -0.045, 0.048), (0.3, 0.125, -0.12, 0.1), (0.58, 0.08, -0.075, 0.058),
              (0.81, 0.024, -0.022, 0.016)],
             ["#38506e", "#6a88a6", "#8aa5bd"], mouth=(-0.002, 0.19, -0.055), gape=36, detail=1.15)
model.belly(0.38, "#f3f4ee")
model.gills(0.26, "#24344c", count=3, height=0.36)
model.teeth(5, 0.034)
model.tail("shark", 0.23, FIN)
model.dorsal("sickle", 0.33, 0.5, 0.17, FIN)
model.dorsal("sickle", 0.66, 0.72, 0.045, FIN)
model.ventral("sickle", 0.6, 0.68, 0.055, FIN)
model.flippers("leaf", 0.32, -0.06, 0.23, FIN, droop=42, breadth=0.22)
model.eyes(0.135, 0.028, 0.025, iris="#ffcf3d", frown=24)
