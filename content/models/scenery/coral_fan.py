"""A sea fan in orange lace."""

from _plants import branches, rooted

model = rooted(branches(["#b8382a", "#ff7a33", "#ffd975"], forks=5, spread=31, thickness=0.045, depth=0.1, seed=5), 0.4)
