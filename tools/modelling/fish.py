"""A fish, drawn as on paper from the side: `s` runs from the nose (0) to the tip of the tail (1), and `y` is up.

The finished mesh has its nose at z = 0.5 and the tip of its tail at z = -0.5.
"""

import math

from .maths import X, Y, Z, Vec, blend, clamp, curve, gradient, graph, mix, polyline, rgb, smoothstep, steps
from .mesh import Mesh, Vertex, face_normal
from .shapes import ball, blade, lathe, surface, tube

INK, IVORY, GULLET, TONGUE = "#101c2c", "#fffaf0", "#4a1226", "#c9505e"
DECAL_LIFT = 0.003
UPPER_JAW_SHARE = 0.4  # of the lower jaw's angle

# A fin's free edge, front to back: x along its root (0..1) and y away from it. A sharp one has straight sides.
FINS = {
    "round": (curve, [(0, 0), (0.15, 0.75), (0.55, 1), (1, 0.75), (1.1, 0.2)]),
    "sail": (curve, [(0, 0), (0.12, 0.9), (0.4, 1), (0.8, 0.6), (1.15, 0.35)]),
    "veil": (curve, [(0, 0), (0.3, 0.7), (0.9, 1), (1.6, 0.9), (1.25, 0.5), (1.15, 0.05)]),
    "sickle": (polyline, [(0, 0), (0.25, 0.42), (0.6, 0.78), (1.2, 1), (0.98, 0.62), (0.95, 0.28), (1.15, 0)]),
    "spiny": (polyline, [(0, 0), (0.2, 1), (0.26, 0.45), (0.48, 1), (0.5, 0.42), (0.74, 0.88), (0.72, 0.36),
                         (0.98, 0.7), (0.92, 0.26), (1.15, 0.45), (1, 0)]),
}

# A tail's free edge, top to bottom: x back from its root (0..1) and y up (-1..1).
TAILS = {
    "fan": (curve, [(0.55, 0.9), (0.85, 0.7), (1, 0), (0.85, -0.7), (0.55, -0.9)]),
    "fork": (curve, [(0.75, 0.95), (1, 0.9), (0.8, 0.4), (0.58, 0), (0.8, -0.4), (1, -0.9), (0.75, -0.95)]),
    "veil": (curve, [(0.35, 0.65), (0.75, 1), (1, 0.85), (0.88, 0.4), (0.62, 0), (0.88, -0.4), (1, -0.85),
                     (0.75, -1), (0.35, -0.65)]),
    "leaf": (curve, [(0.3, 0.8), (0.65, 0.7), (1, 0), (0.65, -0.7), (0.3, -0.8)]),
    "moon": (polyline, [(0.5, 0.72), (1, 1), (0.62, 0.45), (0.48, 0), (0.62, -0.45), (1, -1), (0.5, -0.72)]),
    "shark": (polyline, [(0.5, 0.72), (1, 1), (0.7, 0.45), (0.48, 0), (0.56, -0.3), (0.75, -0.7), (0.35, -0.48)]),
    "flame": (polyline, [(0.4, 0.7), (0.9, 1), (0.62, 0.42), (0.95, 0.45), (0.7, 0.14), (1, 0), (0.7, -0.14),
                         (0.95, -0.45), (0.62, -0.42), (0.9, -1), (0.4, -0.7)]),
}


def at(s, y, x=0.0):
    return Vec(x, y, 0.5 - s)


class Fish:
    """A body with a mouth that opens, to which fins, eyes, limbs and markings are added.

    profile: (s, top, bottom, half width) from just behind the nose to the root of the tail.
    colours: from the back down to the belly.
    mouth:   (y at the nose, s of the corner, y of the corner). `gape` is how far the jaw drops, in degrees.
    detail:  scales the number of triangles; small schooling fish need fewer.
    """

    def __init__(self, profile, colours, mouth, gape=32, detail=1.0):
        self.colours, self.gape, self.detail = gradient(colours), gape, detail
        self.end = profile[-1][0]
        nose, self.hinge, corner = mouth

        def outline(column, start):  # against the root of s, which rounds the nose
            line = graph([(0, start)] + [(math.sqrt(row[0]), row[column]) for row in profile])
            return lambda s: line(math.sqrt(max(s, 0)))

        self.top, self.bottom, self.width = outline(1, nose), outline(2, nose), outline(3, 0)
        self._lips = graph([(0, nose), (self.hinge * 0.6, min(nose, corner) - 0.04 * self.hinge), (self.hinge, corner)])
        self._upper, self._lower = self._half(1), self._half(-1)
        self._parts = []
        self._line_mouth()

    # The body's surface

    def seam(self, s):
        """Where the upper and lower halves meet: the lips, then the middle of the flank."""
        middle = (self.top(s) + self.bottom(s)) / 2
        return mix(self._lips(s), middle, smoothstep(self.hinge, self.hinge + 0.25, s))

    def _reach(self, s, side):
        return max((self.top(s) - self.seam(s)) if side > 0 else (self.seam(s) - self.bottom(s)), 1e-6)

    def skin(self, s, y):
        """The point of the right flank that is seen at (s, y)."""
        rise = y - self.seam(s)
        return at(s, y, self.width(s) * math.sqrt(1 - clamp(abs(rise) / self._reach(s, rise)) ** 2))

    def _normal(self, s, y):
        up, forward = self.skin(s, y + 0.004) - self.skin(s, y - 0.004), self.skin(s - 0.004, y) - self.skin(s + 0.004,
                                                                                                             y)
        return up.cross(forward).unit()

    def _stations(self):
        head, trunk = round(6 * self.detail), round(17 * self.detail)
        return [self.hinge * t**1.8 for t in steps(head)] + steps(trunk, self.hinge, self.end)[1:]

    def _half(self, side):
        angles = steps(2 * round(4.5 * self.detail), 0, math.pi)
        rows = [[at(s, self.seam(s) + side * self._reach(s, side) * math.sin(a), side * self.width(s) * math.cos(a))
                 for a in angles] for s in self._stations()]
        rows.append([at(self.end + 0.02, self.seam(self.end))] * len(angles))
        half = surface(rows[::-1], lambda *_: INK).flipped()
        return half.map(lambda v: v._replace(colour=self._skin_colour(v.position), normal=self._seamless(v)))

    def _seamless(self, vertex):
        s, y = 0.5 - vertex.position.z, vertex.position.y
        if s < 1e-6:
            return Z
        if abs(y - self.seam(s)) > 1e-6 or s > self.end:
            return vertex.normal
        return self._normal(s, y).times((math.copysign(1, vertex.position.x), 1, 1))

    def _skin_colour(self, point):
        s = max(0.5 - point.z, 0.004)
        return self.colours((self.top(s) - point.y) / (self.top(s) - self.bottom(s)))

    def _line_mouth(self):
        lips = [self.skin(s, self.seam(s)) for s in self._stations() if s <= self.hinge + 1e-9]
        roof = surface([[p.times((-1, 1, 1)), p] for p in lips], lambda along, _: blend(TONGUE, GULLET, along))
        self.add(roof)
        self.add(roof.flipped(), jaw=True)
        lip = [0.5 - p.z for p in lips[1:]]
        self.stroke([(s, self.seam(s) + 0.004) for s in lip], 0.005, blend(self.colours(0), INK, 0.7),
                    segments=len(lip))

        def cheek(s, side):
            point = self.skin(s, self.seam(s)).times((0.8, 1, 1))
            return Vertex(point, X, rgb(GULLET), gape=self._opened(point, side))

        front, back = self.hinge * 0.4, self.hinge
        self._parts.append(Mesh([(cheek(front, 1), cheek(front, -1), cheek(back, 1))]).two_sided().paired())

    def _opened(self, point, side):
        """How far a point of the upper (1) or lower (-1) half moves as the mouth opens."""
        arm = point - at(self.hinge, self.seam(self.hinge))
        hold = smoothstep(-1.2 * abs(arm.y) - 1e-6, 0, arm.z)
        return (arm.turned(X, self.gape * (1 if side < 0 else -UPPER_JAW_SHARE)) - arm) * hold

    def _moving(self, mesh, side):
        return mesh.having(gape=lambda point: self._opened(point, side))

    def add(self, mesh, jaw=False):
        """Adds any mesh. Near the head it moves with the skull, or with the lower jaw."""
        self._parts.append(self._moving(mesh, -1 if jaw else 1))

    def _attach(self, mesh, s, y):
        """Adds what grows from the skin at (s, y). Behind the mouth it keeps its shape as the jaw pulls on it."""
        jaw = y < self.seam(s)
        if s < self.hinge:
            self.add(mesh, jaw)
        else:
            self._parts.append(mesh.having(gape=self._opened(self.skin(s, y), -1 if jaw else 1)))

    def mesh(self):
        return Mesh.join([self._moving(self._upper, 1), self._moving(self._lower, -1), *self._parts])

    # Markings

    def paint(self, field, colour, glow=0.0):
        """Paints the body where `field(s, y)` is negative."""
        self._upper, self._lower = (half.painted(lambda p: field(0.5 - p.z, p.y), colour, glow)
                                    for half in (self._upper, self._lower))

    def _paint_between(self, before, after, colour, glow):
        def between(half):
            past, short = half.cut(lambda p: -before(0.5 - p.z, p.y))
            return short + past.painted(lambda p: after(0.5 - p.z, p.y), colour, glow)

        self._upper, self._lower = between(self._upper), between(self._lower)

    def bands(self, places, width, colour, bow=1.0, glow=0.0):
        """Upright bands, bowed like the gills."""
        for place in places:
            self._paint_between(lambda s, y: s + bow * y * y - place + width / 2,
                                lambda s, y: s + bow * y * y - place - width / 2, colour, glow)

    def belly(self, share, colour, waves=0):
        """A crisp belly over the lowest `share` of the body."""
        self.paint(lambda s, y: y - mix(self.bottom(s), self.top(s), share + 0.06 * math.sin(s * waves * math.tau)),
                   colour)

    def _decal(self, rows, colour, glow):
        lifted = [[self.skin(s, y) + self._normal(s, y) * DECAL_LIFT for s, y, _ in row] for row in rows]
        decal = surface(lifted, lambda *_: colour).having(normal=lambda p: self._normal(0.5 - p.z, p.y), glow=glow)
        s, y, _ = rows[len(rows) // 2][0]
        self.add(decal.paired(), jaw=y < self.seam(s) - 0.004)

    def stroke(self, points, width, colour, glow=0.0, segments=None):
        """A brush stroke on both flanks through (s, y) points, thickest in the middle."""
        line, rows = curve([Vec(*point) for point in points]), []
        for t in steps(segments or 3 * len(points) - 3):
            side = (line(min(t + 0.01, 1)) - line(max(t - 0.01, 0))).cross(Z).unit()
            side *= width * (0.2 + 0.8 * math.sin(t * math.pi))
            rows.append([line(t) + side, line(t) - side])
        self._decal(rows, colour, glow)

    def spots(self, spots, colour, glow=0.0):
        """Round spots, each (s, y, radius)."""
        for s, y, radius in spots:
            self._decal([[Vec(s + r * math.cos(a), y + r * math.sin(a)) for a in steps(9, 0, math.tau)]
                         for r in (0, radius)], colour, glow)

    def gills(self, s, colour, count=1, height=0.55):
        for place in (s + 0.024 * i for i in range(count)):
            middle, reach = (self.top(s) + self.bottom(s)) / 2, (self.top(s) - self.bottom(s)) * height / 2
            self.stroke([(place - reach * 0.25, middle + reach), (place, middle),
                         (place - reach * 0.25, middle - reach)],
                        0.005, colour, segments=4)

    def scales(self, start, end, size, colour, shares=(0.42, 0.6, 0.78), glow=0.0):
        """Staggered rows of crescents, at the given shares of the body's height."""
        for row, share in enumerate(shares):
            for s in steps(round((end - start) / size), start, end)[:-1]:
                s += size / 2 * (row % 2)
                y, reach = mix(self.bottom(s), self.top(s), share), (self.top(s) - self.bottom(s)) * 0.1
                self.stroke([(s, y + reach), (s + reach * 0.8, y), (s, y - reach)], 0.004, colour, glow, segments=4)

    def cloud(self, s, y, radius, colour, glow=0.0):
        """An auspicious cloud: a curl with a trailing wisp."""
        curl = [(s + radius * t * math.cos(8 * t - 0.15), y - radius * t * math.sin(8 * t - 0.15))
                for t in steps(9, 0.15, 1)]
        self.stroke([*curl, (s + radius * 1.2, y - radius * 0.7), (s + radius * 2.6, y - radius * 0.2)],
                    radius * 0.15, colour, glow, segments=22)

    # The face

    def eyes(self, s, y, radius, iris=INK, frown=None, bulge=0.5, glow=0.0):
        """`frown` slants a lid across the eye, in degrees: the look of a hunter."""
        sides = round(12 * self.detail)

        def dome(size, colour, lift, ahead=0.0, above=0.0):
            def height(x, z):
                return radius * (bulge * math.sqrt(max(1.3 - x * x - z * z, 0)) - bulge * 0.45 + lift)

            disc = lathe([(size, 0), (size * 0.6, 0), (0, 0)], colour, sides).moved(-above, 0, ahead)
            return disc.map(lambda v: v._replace(
                position=Vec(v.position.x * radius, height(v.position.x, v.position.z), v.position.z * radius),
                normal=Vec(v.position.x * 0.5, 1, v.position.z * 0.5).unit()))

        eye = (dome(1.14, blend(self.colours(0), INK, 0.6), 0) + dome(1, IVORY, 0.06).having(glow=0.45)
               + dome(0.72, iris, 0.13, 0.14).having(glow=max(glow, 0.3))
               + dome(0.22, "#ffffff", 0.26, 0.32, 0.26).having(glow=1))
        if iris != INK:
            eye += dome(0.44, INK, 0.18, 0.17)
        eye = eye.turned(z=-90)
        if frown is not None:
            lid = dome(1.16, self._skin_colour(at(s, y + radius)), 0.3).turned(z=-90)
            slant = Y.turned(X, frown)
            lid = lid.cut(lambda p: radius * 0.34 - p.dot(slant))[0]
            eye += lid.painted(lambda p: p.dot(slant) - radius * 0.56, INK)
        normal = (self._normal(s, y) + X * 0.25).unit()
        eye = eye.turned(z=math.degrees(math.asin(normal.y)), y=-math.degrees(math.atan2(normal.z, normal.x)))
        self.add(eye.moved(*self.skin(s, y)).paired())

    def teeth(self, count, length, lower=True):
        """Fangs that show over the lips even when the mouth is shut."""
        for i, s in enumerate(steps(2 * count - 1, self.hinge * 0.1, self.hinge * 0.85)):
            if i % 2 and not lower:
                continue
            root, size = self.skin(s, self.seam(s)), length * (1 - 0.45 * s / self.hinge)
            tip = root + (size * 0.22, size if i % 2 else -size, size * 0.1)
            self.add(tube([root, tip], [size * 0.36, 0], IVORY, 4, 1).having(glow=0.35).paired(), jaw=bool(i % 2))

    # Fins and limbs

    def _fan(self, shape, root, place, colours, flex):
        """A pleated sheet in the plane x = 0, from the curve `root` to a shape's edge as `place` lays it out."""
        line, points = shape
        edge, colour, soft = line([place(*point) for point in points]), gradient(colours), line is curve
        rays = (len(points) - 1) * (round(3.4 * self.detail) if soft else 1)
        rows = [[mix(root(u), edge(u), t) for u in steps(rays)] for t in steps(2)]
        pleat = 0.14 if soft else 0
        fan = surface(rows, lambda t, u: colour(t) * (1 - pleat * (round(u * rays) % 2)), flex if soft else flex / 3)
        right = Mesh(t if face_normal(t).x > 0 else t[::-1] for t in fan.triangles)
        return right.having(normal=Vec(1, 0.3, 0).unit(), glow=0.2).paired()

    def tail(self, shape, height, colours):
        start = self.end - 0.03
        root = polyline([at(start, self.top(start) - 0.003), at(start, self.bottom(start) + 0.003)])
        self.add(self._fan(TAILS[shape], root, lambda x, y: at(mix(start, 1, x), self.seam(start) + y * height),
                           colours, 0.5))

    def _ridge(self, line, side, shape, start, end, height, colours):
        def place(x, y):
            s = mix(start, end, x)
            return at(s, line(s) + side * (y * height - 0.008))

        self.add(self._fan(FINS[shape], lambda u: place(u, 0), place, colours, 0.5), jaw=side < 0)

    def dorsal(self, shape, start, end, height, colours):
        self._ridge(self.top, 1, shape, start, end, height, colours)

    def ventral(self, shape, start, end, height, colours):
        self._ridge(self.bottom, -1, shape, start, end, height, colours)

    def flippers(self, shape, s, y, length, colours, droop=35, breadth=0.4, spread=28):
        """A pair of fins on the flanks, pointing back, `droop` degrees down and `spread` degrees out."""
        root = polyline([at(0.5, length * 0.1), at(0.5, -length * 0.1)])
        fin = self._fan(TAILS[shape], root, lambda x, y: at(0.5 + x * length, y * length * breadth), colours, 1.0)
        self._attach(fin.turned(x=-droop, y=-spread).moved(*self.skin(s, y)).paired(), s, y)

    def _from_skin(self, path):
        (s, y), *rest = path
        root = self.skin(s, clamp(y, self.bottom(s) + 0.004, self.top(s) - 0.004))
        root = root if self.bottom(s) < y < self.top(s) else root.times((0, 1, 1))
        return [root - X * min(root.x, 0.008)] + [at(p[0], p[1], root.x + (p[2] if len(p) > 2 else 0)) for p in rest]

    def _add_from_skin(self, path, mesh):
        s, y = path[0]
        self._attach(mesh.paired() if self.skin(s, y).x > 1e-3 else mesh, s, y)

    def limbs(self, path, radii, colours, flex=0.0, glow=0.0, tip=None):
        """Horns, whiskers or legs from the skin at (s, y), on through (s, y) or (s, y, outwards) points.

        One that starts beyond the back or the belly is single; others are paired. `tip` is a lantern's radius.
        """
        points = self._from_skin(path)
        limb = tube(points, radii, colours, 6 if max(radii) > 0.012 else 4, flex=flex).having(glow=glow)
        if tip:
            limb += ball(tip, gradient(colours)(1), 8).moved(*points[-1]).having(glow=1, flex=flex)
        self._add_from_skin(path, limb)

    def plumes(self, path, width, colours, flex=1.0, glow=0.25):
        """Feathers, manes or streamers, laid out like limbs."""
        widths = [width * 0.35, width * 0.9, width, width * 0.6, 0]
        self._add_from_skin(path, blade(self._from_skin(path), widths, colours, X, flex=flex).having(glow=glow))
