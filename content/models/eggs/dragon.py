"""A dragon's egg: horned, cinnabar and gold, with a jade on its brow."""

from _shell import GOLD, band, on_face, scallops, shell
from modelling import ball, tube

HORN = ["#c98f35", GOLD, "#fff0be"]

model = shell(["#8f1824", "#d9483b", "#ffb080"], 30, 80)
for height in (0.34, 0.22, 0.1, -0.02):
    model = band(model, scallops(height, 0.07, 10), 0.005, "#ffc39a", 0.2).turned(y=18)
model = model.painted(scallops(-0.16, 0.09, 10), "#e8b44f", 0.3)
model = band(model, scallops(-0.16, 0.09, 10), 0.012, "#fff0be", 0.6)

antler = (tube([(0.12, 0.38, 0), (0.22, 0.5, 0), (0.25, 0.68, 0)], [0.05, 0.035, 0], HORN, 8) +
          tube([(0.2, 0.47, 0), (0.3, 0.5, 0), (0.38, 0.58, 0)], [0.032, 0.024, 0], HORN, 8))
setting = ball(0.095, [GOLD, "#fff0be"], 20).scaled(1, 1.2, 0.35).moved(*on_face(0, 0.04))
jade = ball(0.065, ["#1b9a78", "#b4ffe0"], 20).scaled(1, 1.2, 0.7).moved(*on_face(0, 0.04, 0.015)).having(glow=0.6)
model = model + antler.paired() + setting + jade
