"""General shapes. Where one takes `colours`, that is a colour or a list to run through from start to end."""

import math

from .maths import X, Y, Z, Vec, blend, curve, gradient, noise, rgb, smoothstep, steps
from .mesh import Mesh, Vertex
from .polygon import clockwise, edges, triangulate


def surface(rows, colour_at, flex=0.0, closed=False):
    """A smooth sheet through rows of points. Seen from outside, rows run to the right and follow each other upwards.

    `colour_at(along, across)` gets 0..1 from the first row to the last, and within a row. Flex grows along it too.
    """
    height, width = len(rows), len(rows[0])
    columns = range(width if closed else width - 1)

    def beside(j):
        return j % width if closed else max(0, min(width - 1, j))

    def normal(i, j):
        for row in (i, i - 1 if i else 1):  # a row that has shrunk to a point borrows from the next
            across = rows[row][beside(j + 1)] - rows[row][beside(j - 1)]
            if across.length() > 1e-7:
                break
        return (rows[min(i + 1, height - 1)][j] - rows[max(i - 1, 0)][j]).unit().cross(across.unit()).unit()

    grid = [[Vertex(rows[i][j], normal(i, j), rgb(colour_at(along, across)), flex * along * along)
             for j, across in enumerate(steps(width - 1))] for i, along in enumerate(steps(height - 1))]
    quads = [(low[j], high[j], high[beside(j + 1)], low[beside(j + 1)])
             for low, high in zip(grid, grid[1:]) for j in columns]
    return Mesh(triangle for a, b, c, d in quads for triangle in ((a, b, c), (a, c, d)))


def _circle(sides):
    return [(math.cos(angle), math.sin(angle)) for angle in steps(sides, 0, math.tau)[:-1]]


def lathe(profile, colours, sides=12):
    """Spins (radius, y) points, from the bottom up, about the y axis."""
    colour = gradient(colours)
    rows = [[Vec(radius * cos, y, radius * sin) for cos, sin in _circle(sides)] for radius, y in profile]
    return surface(rows, lambda along, _: colour(along), closed=True)


def ball(radius, colours, sides=12):
    angles = steps(max(3, sides * 2 // 3), 0, math.pi)
    return lathe([(radius * math.sin(angle), -radius * math.cos(angle)) for angle in angles], colours, sides)


def tube(path, radii, colours, sides=6, segments=None, flex=0.0):
    """A limb, horn or rope along a smooth path. A list of radii is spread along it; a radius of 0 closes an end."""
    centre, colour = curve([Vec(*point) for point in path]), gradient(colours)
    radius = curve(radii if isinstance(radii, list) else [radii])
    heading = (centre(0.01) - centre(0)).unit()
    side, rows = min((X, Y, Z), key=lambda axis: abs(axis.dot(heading))), []
    for t in steps(segments or 4 * len(path) - 6):
        heading = (centre(min(t + 0.01, 1)) - centre(max(t - 0.01, 0))).unit()
        side = (side - heading * side.dot(heading)).unit()
        up = side.cross(heading)
        rows.append([centre(t) + (side * cos + up * sin) * max(radius(t), 0) for cos, sin in _circle(sides)])
    return surface(rows, lambda along, _: colour(along), flex, closed=True)


def blade(path, widths, colours, facing=Z, segments=None, flex=0.0):
    """A leaf, feather or streamer along a smooth path, folded a little at its midrib."""
    centre, width, colour = curve([Vec(*point) for point in path]), curve(widths), gradient(colours)
    rows = []
    for t in steps(segments or 3 * len(path) - 2):
        side = Vec(*facing).cross(centre(min(t + 0.01, 1)) - centre(max(t - 0.01, 0))).unit() * width(t)
        rows.append([centre(t) - side, centre(t) + Vec(*facing) * (width(t) * 0.35), centre(t) + side])
    return surface(rows, lambda along, across: colour(along) * (0.86 + 0.28 * abs(across - 0.5)), flex).two_sided()


def slab(outline, near, far, colour):
    """A closed prism: an XY outline drawn out from z = near to z = far."""
    outline = clockwise(outline)
    front, back = Z * near, Z * far
    faces = []
    for a, b, c in triangulate(outline):
        faces += [(a + front, b + front, c + front), (c + back, b + back, a + back)]
    for a, b in edges(outline):
        faces += [(a + front, a + back, b + back), (a + front, b + back, b + front)]
    return Mesh(tuple(Vertex(point, Y, rgb(colour)) for point in face) for face in faces).faceted()


def box(width, height, depth, colour):
    x, y = width / 2, height / 2
    return slab([(-x, -y), (-x, y), (x, y), (x, -y)], -depth / 2, depth / 2, colour)


def boulder(colour, top, seed=0, sides=10):
    """A faceted stone about a unit across, overgrown with `top` where it faces up."""
    stone = ball(0.5, colour, sides).having(position=lambda p: p * (1 + 0.3 * noise(p * 2.6 + (9, 9, 9), seed)))
    return stone.faceted().shaded(
        lambda p, n: blend(colour, top, smoothstep(0.45, 0.85, n.y)) * (0.85 + 0.3 * p.y))
