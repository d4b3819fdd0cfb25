"""What the eggs of the opening screen share. An egg is 1 tall and centred, and is seen from -z."""

from math import atan2, cos, pi, sin, sqrt

from modelling import lathe, steps

GOLD = "#f2c45c"


def shell(colours, rings=28, sides=56):
    """The colours run from the bottom to the top."""
    return lathe([(0.38 * sin(a) * (1 + 0.14 * cos(a)), -0.5 * cos(a)) for a in steps(rings, 0, pi)], colours, sides)


def around(point):
    """The angle about the egg's axis, 0 in the middle of its face."""
    return atan2(point.x, -point.z)


def scallops(height, depth, count):
    """How far a point lies above a line of hanging arcs."""

    def above(point):
        return point.y - height + depth * abs(cos(count * around(point) / 2))

    return above


def waves(height, depth, count):
    """How far a point lies above a wavy line."""
    return lambda point: point.y - height - depth * cos(count * around(point))


def band(egg, above, width, colour, glow=0.0):
    below, rest = egg.cut(lambda point: above(point) + width)
    return below + rest.painted(lambda point: above(point) - width, colour, glow)


def on_face(x, y, lift=0.0):
    """The point of the shell that is seen at (x, y), or one that far in front of it."""
    radius = 0.38 * sqrt(1 - 4 * y * y) * (1 - 0.28 * y)
    return (x, y, -sqrt(max(radius * radius - x * x, 0)) - lift)
