"""Stately, armoured prey."""

from modelling import Fish, ball, blend, noise

SKIN = ["#5fae7c", "#bfe3a0"]

model = Fish([(0.04, 0.06, -0.04, 0.045), (0.13, 0.085, -0.055, 0.062), (0.26, 0.045, -0.055, 0.05),
              (0.55, 0.05, -0.09, 0.15),
              (0.92, -0.02, -0.04, 0.01)], ["#4c9c70", "#8fd094", "#f5edc0"], mouth=(-0.005, 0.11, -0.008))
shell = ball(0.33, "#8a5a2e", 12).cut(lambda p: -0.01 - p.y)[0].faceted()
shell = shell.shaded(lambda p, n: blend("#6b4424", "#d9a04a", 0.5 + 0.7 * noise(n * 7)))
rim = ball(0.35, ["#f5e6b0", "#e8c170"], 14).scaled(0.74, 0.12, 1)
model.add((shell.scaled(0.72, 0.68, 1) + rim).moved(0, -0.01, -0.07))
model.flippers("leaf", 0.36, -0.06, 0.34, SKIN, droop=45, breadth=0.22, spread=45)
model.flippers("leaf", 0.76, -0.045, 0.24, SKIN, droop=25, breadth=0.3)
model.eyes(0.09, 0.035, 0.028)
