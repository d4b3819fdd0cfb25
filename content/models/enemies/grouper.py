"""Big, slow, spotted prey for the middle ranks."""

from modelling import Fish

FIN = ["#d6486a", "#ff9f9a", "#ffe0d0"]

model = Fish([(0.07, 0.09, -0.11, 0.07), (0.32, 0.2, -0.18, 0.115), (0.6, 0.14, -0.125, 0.07),
              (0.8, 0.06, -0.055, 0.02)],
             ["#c23a62", "#f5707a", "#ffd0b5"], mouth=(-0.02, 0.15, -0.05))
model.spots([(0.33 + 0.05 * i, (0.11, -0.02, 0.05)[i % 3] * (1 - 0.08 * i), 0.017) for i in range(9)], "#b8f6ff",
            glow=0.4)
model.gills(0.27, "#a52d55")
model.tail("fan", 0.16, FIN)
model.dorsal("round", 0.26, 0.7, 0.085, FIN)
model.ventral("round", 0.54, 0.69, 0.09, FIN)
model.flippers("fan", 0.3, -0.07, 0.17, FIN)
model.eyes(0.135, 0.06, 0.04, iris="#f2b134")
