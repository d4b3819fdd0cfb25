"""What the drowned temple is built from."""

from modelling import Vec, blend, noise, smoothstep, steps, surface

STONE, LACQUER, TILES, GILT, FLAME = "#8fa8ac", "#f0483b", "#2fa88c", "#e8c170", "#ffd98a"


def roof(width, depth, height):
    """A hipped roof on y = 0, hollow in its slopes and swept up at the corners."""
    rim = [(-1, -1), (-0.6, -1), (0, -1), (0.6, -1), (1, -1), (1, 0), (1, 1), (0, 1), (-1, 1), (-1, 0)]

    def ring(t):
        half_x, half_z = (width - depth * t) / 2, depth * (1 - t) / 2
        return [Vec(x * half_x, height * (t**1.4 + 0.45 * (abs(x * z) * (1 - t)) ** 3), z * half_z) for x, z in rim]

    return surface([ring(t) for t in steps(3)], lambda along, _: blend(GILT, TILES, min(1, 0.3 + 3 * along)),
                   closed=True).two_sided()


def weathered(mesh):
    """Greened in patches, except where it shines. The rest holds a little light, or the deep would grey it."""
    return mesh.map(lambda v: v if v.glow else v._replace(
        glow=0.25, colour=blend(v.colour, "#3f9470", 0.35 * smoothstep(0, 0.7, noise(v.position * 7)))))
