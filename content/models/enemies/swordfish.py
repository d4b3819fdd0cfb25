"""A hunter that charges bill first, under a violet sail."""

from modelling import Fish

FIN = ["#27307d", "#5b4fd1", "#8fe3ff"]

model = Fish([(0.08, 0.052, -0.05, 0.034), (0.26, 0.105, -0.1, 0.06), (0.58, 0.068, -0.062, 0.04),
              (0.84, 0.017, -0.017, 0.011)],
             ["#1d2470", "#3f63c9", "#d5e8f7", "#ffffff"], mouth=(0.0, 0.12, -0.018), gape=26)
for s in (0.3, 0.38, 0.46, 0.54, 0.62):
    model.stroke([(s + 0.01, model.top(s) - 0.015), (s, 0.02), (s + 0.005, -0.02)], 0.006, "#8ff0ff", glow=0.7)
model.limbs([(0.06, 0.05), (0.02, 0.018), (-0.06, 0.012), (-0.25, 0.012)], [0.004, 0.017, 0.011, 0],
            ["#27307d", "#dfeaff"])
model.tail("moon", 0.22, FIN)
model.dorsal("spiny", 0.17, 0.62, 0.2, FIN)
model.ventral("sickle", 0.58, 0.68, 0.075, FIN)
model.flippers("leaf", 0.24, -0.05, 0.2, FIN, droop=40, breadth=0.14)
model.eyes(0.125, 0.022, 0.026, iris="#6fe0ff", frown=20)
model = model.mesh().moved(z=-0.125).scaled(0.8)
