"""Vectors, colours, curves and noise."""

import math


class Vec(tuple):
    """A point, a direction or a colour."""

    __slots__ = ()

    def __new__(cls, x=0.0, y=0.0, z=0.0):
        return tuple.__new__(cls, (x, y, z))

    x = property(lambda self: self[0])
    y = property(lambda self: self[1])
    z = property(lambda self: self[2])

    def __add__(self, other):
        return Vec(self[0] + other[0], self[1] + other[1], self[2] + other[2])

    def __sub__(self, other):
        return Vec(self[0] - other[0], self[1] - other[1], self[2] - other[2])

    def __mul__(self, factor):
        return Vec(self[0] * factor, self[1] * factor, self[2] * factor)

    def __neg__(self):
        return self * -1

    def times(self, other):
        return Vec(self[0] * other[0], self[1] * other[1], self[2] * other[2])

    def dot(self, other):
        return self[0] * other[0] + self[1] * other[1] + self[2] * other[2]

    def cross(self, other):
        (a, b, c), (x, y, z) = self, other
        return Vec(b * z - c * y, c * x - a * z, a * y - b * x)

    def length(self):
        return math.sqrt(self.dot(self))

    def unit(self):
        length = self.length()
        return self * (1 / length) if length > 1e-12 else Vec(0, 1, 0)

    def turned(self, axis, degrees):
        """Turned about a unit axis, clockwise as seen from the axis' tip."""
        cos, sin = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
        return self * cos + axis.cross(self) * sin + axis * (axis.dot(self) * (1 - cos))


X, Y, Z = Vec(1, 0, 0), Vec(0, 1, 0), Vec(0, 0, 1)


def clamp(value, low=0.0, high=1.0):
    return max(low, min(high, value))


def mix(a, b, t):
    return a + (b - a) * t


def smoothstep(start, end, value):
    t = clamp((value - start) / (end - start))
    return t * t * (3 - 2 * t)


def steps(count, start=0.0, end=1.0):
    """The count + 1 ends of `count` equal steps."""
    return [mix(start, end, i / count) for i in range(count + 1)]


def rgb(colour):
    """Accepts "#rrggbb", or a colour that is already a Vec."""
    return Vec(*(byte / 255 for byte in bytes.fromhex(colour[1:]))) if isinstance(colour, str) else colour


def blend(a, b, t):
    return mix(rgb(a), rgb(b), t)


def polyline(values):
    """A function of 0..1 that runs straight from each value to the next."""
    last = len(values) - 1

    def at(t):
        i = min(int(clamp(t) * last), max(last - 1, 0))
        return mix(values[i], values[min(i + 1, last)], clamp(t) * last - i)

    return at


def curve(values):
    """A function of 0..1 that runs smoothly through numbers or points (Catmull-Rom)."""
    if len(values) < 3:
        return polyline(values)
    padded = [values[0] * 2 - values[1], *values, values[-1] * 2 - values[-2]]

    def at(t):
        i = min(int(t * (len(values) - 1)), len(values) - 2)
        u = t * (len(values) - 1) - i
        a, b, c, d = padded[i:i + 4]
        return b + ((c - a) + ((a * 2 - b * 5 + c * 4 - d) + ((b - c) * 3 + d - a) * u) * u) * (u / 2)

    return at


def gradient(colours):
    """A function of 0..1 through a list of colours. One colour alone is a flat gradient."""
    return polyline([rgb(colour) for colour in (colours if isinstance(colours, list) else [colours])])


def graph(keys):
    """A smooth function through (x, y) keys in rising order of x, level beyond both ends."""
    spans = zip([keys[0], *keys], [*keys[1:], keys[-1]])
    slopes = [(after[1] - before[1]) / (after[0] - before[0]) for before, after in spans]

    def at(x):
        x = clamp(x, keys[0][0], keys[-1][0])
        i = next(i for i in range(len(keys) - 1) if x <= keys[i + 1][0])
        (x0, y0), (x1, y1) = keys[i:i + 2]
        u = (x - x0) / (x1 - x0)
        return mix(y0, y1, u * u * (3 - 2 * u)) + (x1 - x0) * u * (1 - u) * (slopes[i] * (1 - u) - slopes[i + 1] * u)

    return at


def _lattice(x, y, z, seed):
    h = (x * 374761393 + y * 668265263 + z * 2147483647 + seed * 144665) & 0xFFFFFFFF
    h = ((h ^ h >> 13) * 1274126177) & 0xFFFFFFFF
    return (h ^ h >> 16) / 0x7FFFFFFF - 1


def noise(point, seed=0):
    """Smooth noise in -1..1 with bumps about a unit wide. The same on every machine."""
    x, y, z = (math.floor(c) for c in point)
    u, v, w = (smoothstep(0, 1, c % 1) for c in point)

    def layer(k):
        return mix(*(mix(_lattice(x, j, k, seed), _lattice(x + 1, j, k, seed), u) for j in (y, y + 1)), v)

    return mix(layer(z), layer(z + 1), w)
