"""The dragon gate, which every carp hopes to leap."""

from modelling import Mesh, ball, box, lathe
from _ruins import GILT, LACQUER, STONE, TILES, roof, weathered


def post(x, height):
    shaft = lathe([(0.028, -0.2), (0.028, height / 2), (0.025, height)], LACQUER, 8)
    return (shaft + box(0.09, 0.3, 0.09, STONE).moved(y=-0.05)).moved(x)


def bay(x, y, width):
    """Two beams with a board between them, under a roof."""
    beams = [box(width, 0.035, 0.05, LACQUER).moved(y=-0.12), box(width * 0.8, 0.08, 0.03, TILES).moved(y=-0.06),
             box(width, 0.035, 0.06, LACQUER)]
    return Mesh.join([*beams, roof(width + 0.16, 0.2, 0.12).moved(y=0.015)]).moved(x, y)


wing = post(0.22, 0.82) + post(0.5, 0.58) + bay(0.39, 0.58, 0.34)
plaque = box(0.16, 0.07, 0.02, GILT).moved(0, 0.76, -0.03) + ball(0.028, GILT, 8).moved(y=0.975)
model = weathered(wing.paired() + bay(0, 0.82, 0.54) + plaque.having(glow=0.7))
