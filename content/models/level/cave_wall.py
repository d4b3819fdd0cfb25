"""The back wall of the grotto, the caves and the foot of the chimney. Only scenery."""

from modelling import Vec, blend, noise, steps, surface


def point(x, y):
    place = Vec(x, y)
    rough = Vec(*(noise(place * 0.7, axis) for axis in range(3))).times((1.4, 1.8, 0.7))
    return place + rough + (0, 0, 13 + 2.2 * noise(place.times((0.11, 0.025, 0)), 5))


def beyond(p):
    """Positive outside the wall. Its edges are ragged where they show, and hidden in the rock elsewhere."""
    chimney = max(abs(p.x - 1280) - 22, p.y - 915 - 7 * noise(p * 0.16))
    caves = max(p.y - 903, p.x - 1490 - 9 * noise(p * 0.09))
    windows = noise(p.times((0.045, 0.06, 0)), 8) - 0.42
    return max(min(chimney, caves), windows)


wall = surface([[point(x, y) for x in steps(85, 1165, 1505)] for y in steps(24, 830, 945)], lambda *_: "#ffffff")
model = wall.cut(beyond)[0].faceted().shaded(lambda p, n: blend("#1c2850", "#6a62b0", 0.45 + 0.9 * n.x + 0.5 * n.y))
