"""A disc of radius 1 that faces -z, for the halo shader."""

from modelling import lathe

model = lathe([(1, 0), (0, 0)], "#ffffff", 8).turned(x=-90)
