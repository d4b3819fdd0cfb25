"""A fishing junk under red sails."""

from modelling import ball, blade, box, slab, tube
from _junk import hull, sail

WOOD, GOLD = "#4a2a1c", "#e8c170"

roof = slab([(-0.11, 0.012), (-0.08, 0), (0.08, 0), (0.11, 0.012), (0.04, 0.025), (0, 0.05), (-0.04, 0.025)], -0.1, 0.1,
            "#1f7a6c")
cabin = box(0.14, 0.1, 0.15, "#b5763a") + box(0.145, 0.035, 0.09,
                                              "#ffd98a").having(glow=1).moved(y=0.018) + roof.turned(y=90).moved(y=0.05)
eye = ball(0.022, "#fffaf0", 8).scaled(0.4, 0.8, 1.3) + ball(0.012, "#101c2c", 8).moved(0.002, 0, 0.005)
lantern = tube([(0, 0.16, -0.46), (0, 0.28, -0.5), (0, 0.27, -0.55)], 0.004, WOOD,
               4) + ball(0.024, "#ff6a3d", 8).having(glow=1).moved(0, 0.24, -0.55)

model = (hull(["#4a2a1c", "#6b3d24", "#8a5230", "#8a5230", "#c9382e"], GOLD)
         + sail(0.32, 0.56, "#e0503b", WOOD).moved(0, 0.04, 0.02)
         + sail(0.2, 0.36, "#f0784a", WOOD, 4).moved(0, 0.07, 0.31)
         + blade([(0, 0.59, 0.02), (0, 0.6, -0.04), (0, 0.585, -0.1)], [0.016, 0.01, 0], GOLD, (1, 0, 0), flex=1)
         + cabin.moved(0, 0.13, -0.3) + eye.moved(0.075, 0.06, 0.35).paired() + lantern)
