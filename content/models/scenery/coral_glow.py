"""A coral of the trench that makes its own light."""

from _plants import branches, rooted

model = branches(["#26307d", "#2f9fe0", "#9dfff0"], forks=4, spread=24, thickness=0.04, depth=0.6, seed=9)
model = rooted(model.having(glow=lambda p: min(1, 1.3 * p.y)), 0.6)
