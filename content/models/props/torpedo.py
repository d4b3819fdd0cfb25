"""A torpedo with a cinnabar warhead."""

from modelling import Mesh, ball, lathe, slab

body = lathe([(0, -0.45), (0.04, -0.43), (0.09, -0.2), (0.11, 0), (0.11, 0.25), (0.09, 0.39), (0.05, 0.47), (0, 0.5)],
             ["#39465c", "#a8b6c9"])
body = body.painted(lambda p: 0.2 - p.y, "#e8c170").painted(lambda p: 0.25 - p.y, "#e0402f")
fin = slab([(0.03, -0.45), (0.07, -0.2), (0.18, -0.38), (0.18, -0.5)], -0.008, 0.008, "#e0402f")
flame = ball(0.04, "#ffd98a", 8).having(glow=1).moved(y=-0.46)
model = Mesh.join([body, flame, *(fin.turned(y=angle) for angle in (0, 90, 180, 270))]).turned(x=90)
