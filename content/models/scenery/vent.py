"""A chimney of the trench, red hot towards its mouth."""

from modelling import gradient, lathe, noise

heat = gradient(["#5a5078", "#6a4060", "#a83a3c", "#f0642e", "#ffc86a"])

cone = lathe([(0.38, -0.1), (0.25, 0.18), (0.21, 0.3), (0.16, 0.46), (0.15, 0.64), (0.1, 0.8), (0.085, 0.93), (0.11, 1),
              (0, 0.95)], "#ffffff", 7)
cone = cone.having(position=lambda p: p + (0.05 * noise(p * 5), 0, 0.05 * noise(p * 5, 1))).faceted()
cone = cone.shaded(lambda p, n: heat(max(p.y, 0) ** 1.5) * (0.8 + 0.35 * n.x)).having(glow=lambda p: 0.35 + 0.6 * p.y)
model = cone + cone.scaled(0.5).turned(y=70, z=-12).moved(0.27, 0, -0.1)
