"""RanYi, the healer: a fish's body, a snake's head, six feet and a horse's ears."""

from modelling import Fish, steps

GOLD = ["#e0a63c", "#fff0b8"]
SKINS = [["#b8f0d0", "#f4fff4", "#fffaf0"], ["#8fe6c0", "#f0fff6", "#fffaf0"], ["#f0e2b0", "#fffdf4", "#ffffff"]]


def ranyi(look):
    fin = ["#e0402f", "#ff7a4d", "#ffd9a0"] if look == 2 else ["#0f9f78", "#3fe0a8", "#eaffb8"]
    fish = Fish([(0.04, 0.04, -0.035, 0.036), (0.14, 0.085, -0.062, 0.064), (0.26, 0.068, -0.06, 0.05),
                 (0.48, 0.115, -0.105, 0.075),
                 (0.8, 0.026, -0.026, 0.014)], SKINS[look], mouth=(-0.008, 0.15, -0.012), gape=40, detail=1.5)
    fish.paint(lambda s, y: fish.top(s) * 0.7 - y + 0.1 * max(0.1 - s, 0), "#18b58a")
    fish.scales(0.3, 0.72, 0.05, ("#3fc99c", "#18b58a", GOLD[0])[look], shares=(0.3, 0.5, 0.7), glow=0.3 * look)
    for s in (0.35, 0.47, 0.59):
        y = fish.bottom(s)
        fish.limbs([(s, y * 0.7), (s + 0.03, y - 0.035, 0.025), (s + 0.01, y - 0.075, 0.035),
                    (s + 0.05, y - 0.11, 0.04)],
                   [0.024, 0.014, 0.016, 0], [SKINS[look][1], SKINS[look][0], fin[0]], flex=1.2)
    fish.plumes([(0.16, 0.055), (0.19, 0.13, 0.015), (0.25, 0.19 + 0.015 * look, 0.03)], 0.028,
                [SKINS[look][1], "#ff8f8a"], flex=0.4)
    fish.tail(("fork", "veil", "veil")[look], 0.16 + 0.045 * look, fin)
    fish.dorsal(("sail", "veil", "spiny")[look], 0.36, 0.62, 0.09 + 0.035 * look, fin)
    fish.eyes(0.105, 0.028, 0.033 - 0.002 * look, iris="#f0452e", frown=(None, 8, 16)[look])
    if look:
        fish.teeth(2, 0.032, lower=False)
        for t in steps(look + 1, -1, 0.4):
            fish.plumes([(0.2, 0.04 * t), (0.26, 0.08 * t, 0.04), (0.34, 0.14 * t, 0.06)], 0.02, fin)
    if look == 2:
        fish.limbs([(0.12, 0.07), (0.11, 0.15, 0.01), (0.15, 0.23, 0.02), (0.23, 0.28, 0.03)], [0.013, 0.009, 0], GOLD,
                   glow=0.5)
        fish.plumes([(0.7, 0.06), (0.85, 0.1), (0.97, 0.04), (1.1, 0.09)], 0.016, GOLD, flex=2, glow=0.7)
    return fish
