"""Pillars that rise from the trench behind the drop. Only scenery."""

from modelling import Mesh, Vec, blend, lathe, noise, steps

PILLARS = [(1524, 13, 120), (1546, 15, 175), (1568, 12, 145), (1583, 15, 205)]  # x, z and height
FLOOR = 745


def pillar(x, z, height):
    profile = [(6.5 - 3 * y / height + 1.8 * noise(Vec(y * 0.27), x), y) for y in steps(height // 3, 0, height)]
    stone = lathe([*profile, (0, height + 1.5)], "#ffffff", 8).scaled(1, 1, 0.7)
    return stone.having(position=lambda p: p + (x + noise(p * 0.5) + 3 * noise(Vec(p.y * 0.04), x), FLOOR, z))


stone = Mesh.join(pillar(*place) for place in PILLARS).faceted()
model = stone.shaded(lambda _, n: blend("#24425e", "#6a96b0", 0.4 + 0.6 * n.x) if n.y < 0.3 else "#7fd49f")
