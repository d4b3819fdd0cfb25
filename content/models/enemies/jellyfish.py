"""A drifting lantern that stings."""

from modelling import Mesh, blade, lathe, steps, tube

GLASS = ["#ffe3f6", "#ff9ad8", "#b06cf0"]

bell = lathe([(0, 0.16), (0.26, 0.1), (0.34, 0.08), (0.33, 0.2), (0.28, 0.35), (0.16, 0.46), (0, 0.5)], GLASS, 16)
bell = bell.painted(lambda p: p.y - 0.125, "#fff2ff", glow=1).having(glow=0.55, flex=lambda p: 0.5 - p.y)
thread = tube([(0.27, 0.1, 0), (0.24, -0.08, 0), (0.29, -0.26, 0), (0.23, -0.44, 0)], [0.012, 0.003], GLASS, 3, flex=2)
frill = blade([(0.06, 0.14, 0), (0.11, -0.08, 0), (0.05, -0.3, 0), (0.1, -0.5, 0)], [0.03, 0.055, 0.035, 0],
              GLASS[::-1], flex=2)
model = bell + Mesh.join([thread.turned(y=angle) for angle in steps(7, 0, 315)]
                         + [frill.turned(y=angle) for angle in (20, 110, 200, 290)]).having(glow=0.7)
