"""A chimney of the trench, with fire in its seams."""

from modelling import lathe, noise

cone = lathe([(0.36, -0.1), (0.24, 0.18), (0.17, 0.42), (0.14, 0.66), (0.11, 0.9), (0.125, 1), (0, 0.93)],
             ["#3a3550", "#54405a", "#8a4a48"], 8)
cone = cone.having(position=lambda p: p + (0.045 * noise(p * 5), 0, 0.045 * noise(p * 5, 1))).faceted()
hot = cone.painted(lambda p: 0.93 - p.y + 0.1 * noise(p * 14), "#ffb45c", glow=1)
model = hot.painted(lambda p: abs((p.x * 7 + 0.8 * noise(p * 6, 2)) % 1.3 - 0.4) - 0.3 * p.y, "#ff7a33", glow=1)
