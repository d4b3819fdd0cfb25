"""Coloured triangles, and the ways to move, join and paint them."""

from typing import NamedTuple

from .maths import X, Y, Z, Vec, mix, rgb


class Vertex(NamedTuple):
    position: Vec
    normal: Vec
    colour: Vec
    flex: float = 0.0  # how freely it flutters or sways: 0 at a root, about 1 at a tip
    glow: float = 0.0  # 1 shines by itself
    gape: Vec = Vec()  # where it moves, in y and z, when the mouth is wide open


def face_normal(triangle):
    """Points to the side from which the corners run clockwise: the outside."""
    a, b, c = (vertex.position for vertex in triangle)
    return (b - a).cross(c - a)


def _crossing(a, b, side_a, side_b):
    if side_a > side_b:  # both triangles on an edge must find the very same point
        a, b, side_a, side_b = b, a, side_b, side_a
    return Vertex(*(mix(p, q, side_a / (side_a - side_b)) for p, q in zip(a, b)))


class Mesh:
    """A list of triangles. Every operation gives a new mesh, and `+` joins two."""

    def __init__(self, triangles=()):
        self.triangles = list(triangles)

    @staticmethod
    def join(meshes):
        return Mesh(triangle for mesh in meshes for triangle in mesh.triangles)

    def __add__(self, other):
        return Mesh(self.triangles + other.triangles)

    def mesh(self):
        return self

    def map(self, change):
        shared = {id(vertex): vertex for triangle in self.triangles for vertex in triangle}
        changed = {key: change(vertex) for key, vertex in shared.items()}
        return Mesh((changed[id(a)], changed[id(b)], changed[id(c)]) for a, b, c in self.triangles)

    def having(self, **fields):
        """Sets vertex fields, each to a value or to a function of the position."""
        return self.map(lambda v: v._replace(**{k: f(v.position) if callable(f) else f for k, f in fields.items()}))

    def moved(self, x=0.0, y=0.0, z=0.0):
        return self.having(position=lambda p: p + (x, y, z))

    def turned(self, x=0.0, y=0.0, z=0.0):
        """Degrees about z, then x, then y."""

        def turn(vector):
            return vector.turned(Z, z).turned(X, x).turned(Y, y)

        return self.map(lambda v: v._replace(position=turn(v.position), normal=turn(v.normal), gape=turn(v.gape)))

    def scaled(self, x, y=None, z=None):
        size = (x, x, x) if y is None else (x, y, z)
        inverse = [1 / factor for factor in size]
        mesh = self.map(lambda v: v._replace(
            position=v.position.times(size), normal=v.normal.times(inverse).unit(), gape=v.gape.times(size)))
        return mesh if size[0] * size[1] * size[2] > 0 else Mesh(t[::-1] for t in mesh.triangles)

    def paired(self):
        """With its mirror image across x = 0."""
        return self + self.scaled(-1, 1, 1)

    def flipped(self):
        return Mesh(triangle[::-1] for triangle in self.map(lambda v: v._replace(normal=-v.normal)).triangles)

    def two_sided(self):
        return self + self.flipped()

    def faceted(self):
        def flat(triangle):
            normal = face_normal(triangle).unit()
            return tuple(vertex._replace(normal=normal) for vertex in triangle)

        return Mesh(map(flat, self.triangles))

    def hinged(self, pivot, degrees):
        """Swings about x through `pivot` as the mouth opens. A positive angle lowers what is in front."""
        return self.having(gape=lambda p: (p - pivot).turned(X, degrees) - (p - pivot))

    def shaded(self, colour_at):
        """Colours each vertex by `colour_at(position, normal)`."""
        return self.map(lambda v: v._replace(colour=rgb(colour_at(v.position, v.normal))))

    def cut(self, field):
        """The parts where `field(position)` is negative and where it is not, parted along the contour."""
        sides = {p: field(p) for p in {v.position for triangle in self.triangles for v in triangle}}
        inside, outside = Mesh(), Mesh()
        for triangle in self.triangles:
            corners = {True: [], False: []}
            for a, b in zip(triangle, triangle[1:] + triangle[:1]):
                side_a, side_b = sides[a.position], sides[b.position]
                corners[side_a < 0].append(a)
                if (side_a < 0) != (side_b < 0):
                    for polygon in corners.values():
                        polygon.append(_crossing(a, b, side_a, side_b))
            for part, polygon in ((inside, corners[True]), (outside, corners[False])):
                part.triangles += [(polygon[0], b, c) for b, c in zip(polygon[1:], polygon[2:])]
        return inside, outside

    def painted(self, field, colour, glow=0.0):
        """Paints where `field(position)` is negative. The edge is crisp however coarse the mesh."""
        inside, outside = self.cut(field)
        return inside.having(colour=rgb(colour), glow=glow) + outside
