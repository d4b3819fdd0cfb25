"""Rock from an outline in the plane of play. What is seen and what collides agree exactly at z = 0."""

from functools import cache

from .maths import Y, Vec, blend, noise, rgb, smoothstep
from .mesh import Mesh, Vertex, face_normal
from .polygon import clockwise, distance_to, refine, triangulate
from .shapes import slab

INK = "#0a1c30"


def terrain(outline, rock="#3d6478", top="#d9c58f", bevel=2.5, depth=16.0, facet=2.0, seed=0):
    """A bevelled, faceted mass that bulges `bevel` towards the camera and runs `depth` away from it.

    `top` is the sand or moss on whatever faces up. Facets are about `facet` wide at the edge, and grow and darken
    towards the heart of the rock.
    """
    outline = clockwise(outline)
    inset = cache(distance_to(outline))
    face = refine(triangulate(outline), lambda p: 1.5 * facet + 0.45 * inset(p))

    @cache
    def raised(p):
        rise = smoothstep(-2 * bevel, 2 * bevel, inset(p)) * 2 - 1
        jitter = Vec(*(noise(p * (1.7 / facet), seed + axis) for axis in range(3))).times((0.3, 0.3, 0.55))
        return p + (Vec(0, 0, -bevel) + jitter * (facet + 0.1 * inset(p))) * rise

    def behind(p, row):
        rough = p + (0, 0, depth * row / rows)
        return rough + Vec(*(noise(rough * (0.6 / facet), seed + axis) for axis in range(3))) * (0.3 * facet * row**0.5)

    def coloured(points):
        triangle = tuple(Vertex(point, Y, Vec()) for point in points)
        normal, centre = face_normal(triangle).unit(), sum(points, Vec()) * (1 / 3)
        within = inset(centre) if centre.z < 0 else 0
        cover = smoothstep(0.3, 0.65, normal.y) * smoothstep(1.4 * bevel, 0.5 * bevel, within)
        colour = blend(rgb(rock) * (1 + 0.16 * noise(centre.times((0.04, 0.45, 0.1)), seed)), top, cover)
        colour = blend(colour, INK, 0.8 * smoothstep(bevel, 8 * bevel, within))
        return tuple(vertex._replace(normal=normal, colour=colour) for vertex in triangle)

    rows = max(1, round(depth / facet / 2))
    sides = dict.fromkeys(edge for a, b, c in face for edge in ((a, b), (b, c), (c, a)))
    faces = [tuple(map(raised, triangle)) for triangle in face]
    for a, b in (edge for edge in sides if edge[::-1] not in sides):
        for row in range(rows):
            near_a, near_b, far_a, far_b = behind(a, row), behind(b, row), behind(a, row + 1), behind(b, row + 1)
            faces += [(near_a, far_a, far_b), (near_a, far_b, near_b)]
    return Mesh(map(coloured, faces))


def terrain_collider(outline, thickness=40.0):
    """The plain, closed prism of the same outline, centred on the plane of play."""
    return slab(outline, -thickness / 2, thickness / 2, INK)
