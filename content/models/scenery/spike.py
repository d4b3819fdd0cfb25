"""Dripstone: a stalagmite, or a stalactite when it is hung."""

from modelling import Mesh, lathe, noise

cone = lathe([(0.2, -0.2), (0.14, 0.15), (0.085, 0.4), (0.055, 0.7), (0, 1)], ["#3d5878", "#5a7aa8", "#9ab4d8"], 6)
cone = cone.having(position=lambda p: p + (0.035 * noise(p * 6), 0, 0.035 * noise(p * 6, 1)))
model = Mesh.join([cone, cone.scaled(0.55).moved(0.17, 0, -0.06), cone.scaled(0.36).moved(-0.16, 0, -0.08)]).faceted()
