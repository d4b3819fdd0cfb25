"""The aquarium's sea bed, about its own origin."""

from modelling import terrain

model = terrain([(-40, -30), (-40, 9), (-24, 10), (-16, 6), (-9, 5), (-6, 2.2), (-2, 0.4), (3, 0), (6, 1), (9, 4),
                 (15, 5), (22, 9), (40, 8), (40, -30)],
                bevel=2, depth=12, facet=1.1)
