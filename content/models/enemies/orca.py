"""An elite of the open water, in ink and ivory."""

from modelling import Fish

FIN = ["#222c42", "#141b2c"]

model = Fish([(0.05, 0.06, -0.06, 0.055), (0.3, 0.15, -0.14, 0.12), (0.6, 0.1, -0.09, 0.07),
              (0.84, 0.026, -0.024, 0.018)],
             ["#141b2c", "#2b3752", "#33425f"], mouth=(-0.018, 0.18, -0.04), detail=1.3)
model.belly(0.3, "#fffaf0", waves=2.2)
model.stroke([(0.19, 0.045), (0.25, 0.065), (0.32, 0.066)], 0.022, "#fffaf0")
model.stroke([(0.47, 0.105), (0.54, 0.08), (0.62, 0.07)], 0.014, "#9fb2cc")
model.teeth(5, 0.026)
model.tail("moon", 0.18, FIN)
model.dorsal("sickle", 0.35, 0.5, 0.22, FIN)
model.flippers("leaf", 0.29, -0.07, 0.21, FIN, droop=48, breadth=0.3)
model.eyes(0.145, 0.014, 0.021, iris="#ff5a3c", frown=22, glow=0.8)
