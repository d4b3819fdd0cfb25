"""A mottled ribbon with fangs, at home in caves."""

from math import sin

from modelling import Fish

FIN = ["#5f7d24", "#e8d94a"]

model = Fish([(0.04, 0.03, -0.034, 0.022), (0.16, 0.068, -0.06, 0.04), (0.45, 0.05, -0.048, 0.03),
              (0.92, 0.016, -0.016, 0.008)],
             ["#3d5a1e", "#86a331", "#e3e08a"], mouth=(-0.004, 0.12, -0.016), gape=38, detail=1.2)
model.spots([(0.2 + 0.045 * i, 0.017 * (-1) ** i * (1 - 0.05 * i), 0.015 - 0.0005 * i) for i in range(14)], "#263618")
model.teeth(4, 0.028)
model.tail("leaf", 0.05, FIN)
model.dorsal("spiny", 0.14, 0.52, 0.055, FIN)
model.dorsal("spiny", 0.52, 0.9, 0.05, FIN)
model.ventral("round", 0.45, 0.9, 0.03, FIN)
model.eyes(0.085, 0.022, 0.019, iris="#ffe23d", frown=22)
model = model.mesh().having(position=lambda p: p + (0, 0.04 * sin((0.5 - p.z) * 10) * min(1, (0.5 - p.z) * 2), 0))
