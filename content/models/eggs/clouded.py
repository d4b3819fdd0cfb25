"""A violet egg, wrapped in gold clouds."""

from math import cos, pi, sin

from _shell import GOLD, band, on_face, scallops, shell
from modelling import steps, tube


def cloud(x, y, size, way):
    """A curl with a tail that trails off to one side."""
    curl = [(way * size * (0.15 + 0.85 * t) * sin((1 - t) * 3.2 * pi), -size * (0.15 + 0.85 * t) * cos((1 - t) * 3.2 * pi))
            for t in steps(18, 0, 1)]
    tail = [(-way * size * 1.0, -size * 0.95), (-way * size * 1.8, -size * 0.6), (-way * size * 2.5, -size * 0.75)]
    path = [on_face(x + dx, y + dy) for dx, dy in curl + tail]
    return tube(path, [0.008, 0.015, 0.017, 0.015, 0], [GOLD, "#fff0be"], segments=48).having(glow=0.5)


model = shell(["#43208f", "#8a55dd", "#e2c6ff"]).painted(scallops(-0.33, -0.06, 8), "#d9a648", 0.3)
model = band(model, scallops(-0.27, -0.06, 8), 0.008, GOLD, 0.5)
model = model + cloud(0.13, 0.17, 0.085, 1) + cloud(-0.17, -0.04, 0.105, -1) + cloud(0.25, -0.08, 0.05, 1)
