"""An elite of the trench: a lantern, and behind it only teeth."""

from modelling import Fish

FIN = ["#3a2a5e", "#7d4fb0", "#e07ad8"]

model = Fish([(0.05, 0.12, -0.17, 0.12), (0.28, 0.27, -0.27, 0.2), (0.56, 0.15, -0.15, 0.1), (0.78, 0.04, -0.04, 0.02)],
             ["#2b2150", "#54408a", "#8f74b8"], mouth=(0.01, 0.3, -0.09), gape=30, detail=1.15)
model.spots([(0.42, 0.06, 0.018), (0.5, 0.04, 0.015), (0.57, 0.028, 0.013), (0.64, 0.018, 0.01), (0.46, -0.07, 0.012)],
            "#7dffe6", glow=1)
model.teeth(5, 0.11)
model.limbs([(0.22, 0.27), (0.17, 0.39), (0.04, 0.42), (-0.04, 0.32)], [0.013, 0.006], ["#54408a", "#c8fff0"], flex=0.6,
            tip=0.045)
model.tail("flame", 0.18, FIN)
model.dorsal("spiny", 0.36, 0.68, 0.12, FIN)
model.ventral("spiny", 0.52, 0.7, 0.08, FIN)
model.flippers("flame", 0.42, -0.11, 0.19, FIN)
model.eyes(0.19, 0.13, 0.043, iris="#b6ff6a", frown=26, glow=1)
