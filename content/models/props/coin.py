"""A round coin with a square hole, facing the camera."""

from modelling import Mesh, box, lathe

GOLD, BRIGHT = "#e8a92e", "#ffe28a"

face = lathe([(0.5, 0), (0.5, 0.06), (0.43, 0.06), (0.41, 0.03), (0.17, 0.03)], [GOLD, BRIGHT, BRIGHT, GOLD, GOLD],
             20).faceted().turned(x=90)
side = box(0.36, 0.07, 0.11, BRIGHT).moved(y=0.145) + box(0.12, 0.05, 0.09, BRIGHT).moved(y=0.3)
model = Mesh.join([face, face.turned(y=180), *(side.turned(z=angle) for angle in (0, 90, 180, 270))]).having(glow=0.45)
