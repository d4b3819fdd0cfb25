"""A cluster of jade crystals that shine by themselves."""

from modelling import Mesh, blend, lathe

SHARDS = [(0, 0, 1, -6), (-0.14, -0.05, 0.66, 30), (0.15, -0.03, 0.72, -34), (0.03, -0.14, 0.42, 12)]

shard = lathe([(0.08, -0.15), (0.125, 0.72), (0, 1)], "#ffffff", 5).faceted()
shard = shard.shaded(lambda p, n: blend("#1458a0", "#7dffe0", min(1, max(0, p.y * 0.9 + 0.3 * n.x + 0.15))))
model = Mesh.join(shard.scaled(size).turned(z=lean).moved(x, 0, z) for x, z, size, lean in SHARDS).having(glow=0.9)
