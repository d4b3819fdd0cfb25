"""A pagoda of five storeys, with a lamp still burning in each."""

from modelling import Mesh, box, lathe
from _ruins import FLAME, GILT, LACQUER, STONE, roof, weathered


def storey(level):
    width = 0.2 - 0.024 * level
    window = box(width * 0.26, 0.05, width + 0.006, FLAME).moved(y=0.055).having(glow=0.85)
    parts = [box(width, 0.17, width, LACQUER).moved(y=0.085), window, window.turned(y=90),
             roof(width + 0.16, width + 0.16, 0.125).moved(y=0.1)]
    return Mesh.join(parts).moved(y=0.04 + 0.165 * level)


spire = lathe([(0.02, 0.89), (0.008, 0.94), (0.018, 0.96), (0, 1.04)], GILT, 6)
model = weathered(Mesh.join([box(0.3, 0.2, 0.3, STONE).moved(y=-0.06), spire, *map(storey, range(5))]))
