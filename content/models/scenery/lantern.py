"""A stone lantern that the sea has not put out."""

from modelling import Mesh, ball, box, lathe
from _ruins import FLAME, STONE, roof, weathered

foot = lathe([(0.2, -0.15), (0.19, 0.07), (0.075, 0.13), (0.065, 0.42), (0.19, 0.5), (0, 0.51)], STONE, 6).faceted()
posts = [box(0.035, 0.22, 0.035, STONE).moved(x, 0.61, z) for x in (-0.11, 0.11) for z in (-0.11, 0.11)]
flame = box(0.2, 0.2, 0.2, FLAME).moved(y=0.61).having(glow=1)
cap = roof(0.54, 0.54, 0.2).moved(y=0.7) + ball(0.045, STONE, 6).moved(y=0.93)
model = weathered(Mesh.join([foot, *posts, flame, cap]))
