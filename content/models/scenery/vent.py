"""A chimney of the trench, with fire in its seams."""

from modelling import lathe, noise

cone = lathe([(0.36, -0.1), (0.24, 0.18), (0.17, 0.42), (0.14, 0.66), (0.11, 0.9), (0.125, 1), (0, 0.93)],
             ["#3a3550", "#54405a", "#8a4a48"], 8)
cone = cone.having(position=lambda p: p + (0.045 * noise(p * 5), 0, 0.045 * noise(p * 5, 1))).faceted()
model = cone.painted(lambda p: abs(noise(p.times((9, 3.5, 9)), 2)) - 0.02 - 0.13 * p.y * p.y, "#ff8a3c", glow=1)
