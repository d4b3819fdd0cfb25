"""Simple polygons in the XY plane: distances and triangles."""

import math

from .maths import Vec, clamp


def _turn(a, b, c):
    """Positive where a, b, c run clockwise with y up."""
    return (b[1] - a[1]) * (c[0] - a[0]) - (b[0] - a[0]) * (c[1] - a[1])


def edges(outline):
    return list(zip(outline, outline[1:] + outline[:1]))


def clockwise(outline):
    points = [Vec(*point) for point in outline]
    return points if sum(_turn((0, 0), a, b) for a, b in edges(points)) > 0 else points[::-1]


def distance_to(outline):
    """A function that gives a point's distance from the outline."""
    segments = [(a.x, a.y, b.x - a.x, b.y - a.y) for a, b in edges(outline)]

    def distance(point):
        nearest = math.inf
        for x, y, dx, dy in segments:
            px, py = point[0] - x, point[1] - y
            t = clamp((px * dx + py * dy) / (dx * dx + dy * dy))
            nearest = min(nearest, math.hypot(px - dx * t, py - dy * t))
        return nearest

    return distance


def triangulate(outline):
    """Clips the ears off a clockwise outline."""
    left, triangles = list(outline), []

    def is_ear(a, b, c):
        others = (p for p in left if p not in (a, b, c))
        return _turn(a, b, c) > 0 and all(min(_turn(a, b, p), _turn(b, c, p), _turn(c, a, p)) < 0 for p in others)

    while len(left) > 2:
        tip = next((i for i in range(len(left)) if is_ear(left[i - 2], left[i - 1], left[i])), None)
        if tip is None:
            raise ValueError(f"the outline crosses itself near {left[0][:2]}")
        triangles.append((left[tip - 2], left[tip - 1], left[tip]))
        del left[tip - 1]
    return triangles


def _angle_at(corner, a, b):
    return math.atan2(abs(_turn(corner, a, b)), (a - corner).dot(b - corner))


def refine(triangles, longest_at):
    """Splits edges longer than `longest_at(middle)`, and flips edges to keep the triangles plump (Delaunay)."""
    apex = {}  # of the triangle on each directed edge

    def add(a, b, c):
        apex[a, b], apex[b, c], apex[c, a] = c, a, b

    def flip_slivers(pending):
        while pending:
            a, b = pending.pop()
            c, d = apex.get((a, b)), apex.get((b, a))
            if c and d and _angle_at(c, a, b) + _angle_at(d, a, b) > math.pi + 1e-6:
                del apex[a, b], apex[b, a]
                add(c, a, d)
                add(d, b, c)
                pending += [(a, d), (d, b), (b, c), (c, a)]

    def split(a, b):
        middle, around = (a + b) * 0.5, []
        for start, end in ((a, b), (b, a)):
            if corner := apex.pop((start, end), None):
                add(start, middle, corner)
                add(middle, end, corner)
                around += [(end, corner), (corner, start)]
        flip_slivers(around)

    for triangle in triangles:
        add(*triangle)
    flip_slivers(list(apex))
    while long_edges := [(a, b) for a, b in apex if (a - b).length() > longest_at((a + b) * 0.5)]:
        for edge in sorted(long_edges, key=lambda edge: -(edge[0] - edge[1]).length()):
            if edge in apex:
                split(*edge)
    return [(a, b, c) for (a, b), c in apex.items() if a < b and a < c]
