"""An elite: a fan of venomous banners."""

from modelling import Fish, steps

FIN = ["#a81f2e", "#fff0dc", "#c9302f", "#fff0dc"]

model = Fish([(0.06, 0.07, -0.085, 0.055), (0.28, 0.16, -0.145, 0.09), (0.56, 0.105, -0.095, 0.055),
              (0.77, 0.04, -0.04, 0.016)],
             ["#8f1629", "#cf3a34", "#f08a62"], mouth=(-0.015, 0.14, -0.05), detail=1.1)
model.bands(steps(5, 0.22, 0.7), 0.032, "#fff0dc", bow=1.6)
for t in steps(6):
    s = 0.2 + 0.4 * t
    model.plumes([(s, model.top(s)), (s + 0.02 + 0.07 * t, 0.29 - 0.07 * t), (s + 0.06 + 0.17 * t, 0.43 - 0.15 * t)],
                 0.02, FIN)
for t in steps(4):
    model.plumes([(0.28, -0.06), (0.3 + 0.16 * t, -0.22 + 0.12 * t, 0.06),
                  (0.36 + 0.32 * t, -0.39 + 0.23 * t * t, 0.12)], 0.026, FIN)
model.limbs([(0.12, 0.1), (0.1, 0.17), (0.13, 0.23)], [0.012, 0], FIN)
model.teeth(3, 0.034)
model.tail("flame", 0.18, FIN)
model.eyes(0.125, 0.045, 0.036, iris="#ffd23a", frown=24)
