"""A prickly ball that is in no hurry."""

from modelling import Fish, mix, steps

FIN = ["#f2a93b", "#ffe9a8"]

model = Fish([(0.06, 0.16, -0.16, 0.14), (0.34, 0.31, -0.32, 0.28), (0.62, 0.19, -0.2, 0.16),
              (0.79, 0.05, -0.05, 0.03)],
             ["#b9822e", "#f0c45a", "#f7dc8a"], mouth=(-0.04, 0.08, -0.06), detail=0.85)
model.belly(0.42, "#fff6df")
model.spots([(0.36, 0.18, 0.03), (0.47, 0.09, 0.026), (0.56, 0.13, 0.02), (0.63, 0.04, 0.02), (0.34, 0.07, 0.018)],
            "#8a5a26")
for s in steps(4, 0.18, 0.62):
    for share in (-0.01, 0.12, 0.88, 1.01):
        y = mix(model.bottom(s), model.top(s), share)
        model.limbs([(s, y), (s + (s - 0.3) * 0.25, y * 1.24, 0.02)], [0.02, 0], ["#f0c45a", "#fffaf0"])
model.tail("fan", 0.14, FIN)
model.flippers("fan", 0.35, -0.04, 0.15, FIN, droop=10, breadth=0.55)
model.eyes(0.17, 0.08, 0.07, iris="#2f9c86")
