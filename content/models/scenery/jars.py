"""Blue and white porcelain from the wreck's hold."""

from modelling import lathe

jar = lathe([(0.16, -0.1), (0.3, 0.25), (0.36, 0.55), (0.26, 0.76), (0.12, 0.84), (0.17, 1), (0, 0.9)], "#e8f0ec", 9)
jar = jar.painted(lambda p: min(abs(p.y - 0.5) - 0.09, abs(p.y - 0.2) - 0.025, abs(p.y - 0.86) - 0.04), "#2a55b8")
model = jar.having(glow=0.2) + jar.scaled(0.75).turned(y=20, z=-78).moved(0.45, 0.2, -0.3)
