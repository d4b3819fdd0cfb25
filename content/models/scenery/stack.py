"""A sea stack, tall and ledged, that fills the middle distance of open water."""

from modelling import Vec, blend, lathe, noise, smoothstep, steps


def weathered(_, normal):
    return blend(blend("#24465e", "#5a86a0", 0.4 + 0.6 * normal.x), "#6fbf95", smoothstep(0.1, 0.9, normal.y))


def pillar(seed):
    profile = [(0.075 - 0.035 * y + 0.012 * noise(Vec(y * 27), seed), y) for y in steps(36, -0.05, 0.98)]
    stone = lathe([*profile, (0.025, 1), (0, 1.005)], "#ffffff", 7)
    stone = stone.having(position=lambda p: p + (0.014 * noise(p * 22, seed) + 0.02 * noise(Vec(p.y * 4), seed), 0, 0))
    return stone.faceted().shaded(weathered)


model = (pillar(1) + pillar(2).scaled(0.85, 0.62, 0.85).moved(0.085, 0, -0.02)).scaled(1, 1, 0.55)
