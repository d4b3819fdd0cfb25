"""A pale egg with bands of gold waves, centred. Tint it for each quality."""

from math import atan2, cos, pi, sin

from modelling import lathe, steps


def band(shell, height, width, waves):
    def above(point):
        return point.y - height - 0.045 * abs(sin(waves * atan2(point.z, point.x) / 2))

    below, rest = shell.cut(lambda p: above(p) + width)
    return below + rest.painted(lambda p: above(p) - width, "#f2c45c", glow=0.5)


model = lathe([(0.38 * sin(a) * (1 + 0.14 * cos(a)), -0.5 * cos(a)) for a in steps(20, 0, pi)],
              ["#8fd6c4", "#e6fff4", "#ffffff"], 48)
for height, width in ((-0.27, 0.012), (-0.14, 0.024), (0.2, 0.012)):
    model = band(model, height, width, 8)
