"""A dome of brain coral, in wavy ridges."""

from math import cos, sin

from modelling import blend, lathe, noise, steps

RIDGES = 6

angles = steps(2 * RIDGES, -0.25, 1.57)
radii = [0.6 - 0.045 * (i % 2) for i in range(len(angles))]
shades = ["#a8402f" if i % 2 else blend("#e8843c", "#ffd98a", angle / 1.57) for i, angle in enumerate(angles)]
dome = lathe([(radius * cos(angle), radius * sin(angle)) for radius, angle in zip(radii, angles)], shades, 14)
model = dome.having(position=lambda p: p + (0, 0.09 * noise(p.times((6, 1.5, 6)), 3), 0)).turned(x=-25)
