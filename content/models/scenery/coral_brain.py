"""A dome of brain coral."""

from modelling import blend, lathe, noise

dome = lathe([(0.5, -0.15), (0.62, 0.1), (0.56, 0.35), (0.4, 0.56), (0.2, 0.66), (0, 0.69)], "#ffffff", 12)
dome = dome.shaded(lambda p, _: blend("#d9602e", "#ffd45e", p.y * 1.4))
dome = dome.painted(lambda p: abs(noise(p * 4.5, 3)) - 0.11, "#a8342f")
model = dome.having(glow=0.15)
