"""A lacquered chest, standing on y = 0 and facing the camera. Its lid opens as a mouth does."""

from math import cos, pi, sin

from modelling import Mesh, Vec, ball, box, slab, steps

LACQUER, GOLD = "#b82e2a", "#f2c45c"
LID = Vec(0, 0.42, 0.3)


def vault(width, grow, colour):
    arch = [((0.3 + grow) * cos(angle), (0.24 + grow) * sin(angle)) for angle in steps(7, 0, pi)]
    return slab(arch, -width / 2, width / 2, colour).turned(y=90)


straps = (-0.45, -0.22, 0.22, 0.45)
chest = Mesh.join([box(0.96, 0.42, 0.6, LACQUER).moved(y=0.21), box(1, 0.06, 0.64, GOLD).moved(y=0.03),
                   *(box(0.07, 0.42, 0.64, GOLD).moved(x, 0.205) for x in straps),
                   ball(0.42, "#ffd23a", 10).faceted().scaled(1, 0.3, 0.6).having(glow=0.8).moved(y=0.42)])
lid = Mesh.join([vault(0.96, 0, "#d9402f"), box(1, 0.045, 0.65, GOLD),
                 *(vault(0.07, 0.02, GOLD).moved(x) for x in straps),
                 ball(0.11, GOLD, 8).scaled(1, 1, 0.3).moved(z=-0.32),
                 ball(0.055, "#54e5b0", 8).having(glow=0.8).moved(z=-0.34)])
lid += box(0.88, 0.055, 0.53, LACQUER)
lid = lid.map(lambda v: v._replace(glow=0.8) if v.normal.y < -0.9 else v)  # lit by the gold once it is open
model = chest + lid.moved(y=0.43).hinged(LID, 70)
