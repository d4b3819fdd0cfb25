"""Plants and corals. Each stands on the origin, is about 1 tall, and is freest at the top."""

from modelling import Mesh, Vec, blade, gradient, mix, noise, steps, tube


def rooted(mesh, flex):
    return mesh.having(flex=lambda p: flex * p.y * p.y)


def branches(colours, forks, spread, thickness, depth, seed):
    """A coral that forks `forks` times, `spread` degrees each way. `depth` 0 keeps it flat."""
    colour = gradient(colours)

    def grow(start, heading, length, level, key):
        end = start + Vec(0, length, depth * length * noise(Vec(key, 7), seed)).turned(Vec(0, 0, 1), heading)
        radii = [thickness * 0.8**level, thickness * 0.8 ** (level + 1)]
        shades = [colour(level / (forks + 1)), colour((level + 1) / (forks + 1))]
        if level == forks:
            return tube([start, end], [radii[0], radii[0] * 1.1, 0], shades, 3, 2).having(glow=0.45)
        twigs = (grow(mix(start, end, 0.94), heading * 0.8 + side * spread + 12 * noise(Vec(key, side), seed),
                      length * (0.82 + 0.2 * noise(Vec(key, side, 3), seed)), level + 1, key * 2 + (side > 0))
                 for side in (-1, 1))
        return Mesh.join([tube([start, end], radii, shades, 4, 1).having(glow=0.25), *twigs])

    return grow(Vec(0, -0.05, 0), 0, 1.4 / (forks + 1), 0, 1)


def tuft(count, width, colours, lean):
    def leaf(i, t):
        height, z = 0.75 + 0.25 * noise(Vec(i, 3)) - 0.2 * t * t, 0.1 * noise(Vec(i, 5))
        path = [(0.12 * t, -0.05, z), (0.12 * t + lean * t * 0.3, height / 2, z), (0.12 * t + lean * t, height, z)]
        return blade(path, [width * 0.6, width, width * 0.8, 0], colours, (0, 0, -1), 3)

    return Mesh.join(leaf(i, t) for i, t in enumerate(steps(count - 1, -1, 1)))
