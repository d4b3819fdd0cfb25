"""A pink staghorn coral."""

from _plants import branches, rooted

model = rooted(branches(["#b8326a", "#ff6f8f", "#ffe0d0"], forks=4, spread=30, thickness=0.08, depth=0.6, seed=2),
               0.12)
