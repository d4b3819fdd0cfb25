"""A dragon crystal."""

from modelling import blend, lathe, noise

model = lathe([(0, -0.5), (0.36, 0.1), (0.36, 0.16), (0.2, 0.38), (0, 0.38)], "#54e5b0", 7).faceted()
model = model.shaded(lambda p, n: blend("#0fa88a", "#d6fff0", 0.4 + 0.35 * p.y + 0.55 * noise(n * 5))).having(glow=0.6)
