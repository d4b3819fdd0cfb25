"""Kun, the leviathan that will one day be a bird: its fins turn to wings as it grows."""

from modelling import Fish, steps

GOLD = ["#e0a63c", "#fff0b8"]
SKINS = [["#1c3fb8", "#2f6fe8", "#6fb0ff"], ["#1f3fae", "#3470e6", "#6fb0ff"], ["#231f7d", "#3b48cc", "#6f8cff"]]


def kun(look):
    feather = [SKINS[look][1], "#dff4ff", "#ffffff" if look == 0 else "#ffd875"]
    fish = Fish([(0.05, 0.105, -0.085, 0.08), (0.24, 0.185, -0.165, 0.135), (0.52, 0.12, -0.1, 0.085),
                 (0.79, 0.045, -0.005, 0.02)],
                SKINS[look], mouth=(-0.02, 0.2, -0.025), gape=34, detail=1.5)
    fish.paint(lambda s, y: y - fish.seam(s) + 0.002 + 0.3 * max(s - 0.2, 0) * (0.85 - s), "#fff8e8")
    for y in (-0.06, -0.09, -0.12):
        fish.stroke([(0.1 - (y + 0.06) * 0.9, y), (0.24, y - 0.018), (0.4, y * 0.7 - 0.025)], 0.003, "#b5cbe6")
    fish.cloud(0.36, 0.085, 0.045, "#dff4ff" if look == 0 else GOLD[1], glow=0.3 + 0.3 * look)
    fish.tail(("fork", "veil", "flame")[look], 0.19 + 0.04 * look, feather)
    fish.dorsal(("round", "sickle", "spiny")[look], 0.44 - 0.06 * look, 0.58 + 0.05 * look, 0.06 + 0.03 * look, feather)
    fish.eyes(0.19, 0.04, 0.046 - 0.005 * look, iris="#ffb52e", frown=(None, 8, 18)[look])
    for t in steps(2 + look):
        span = (0.2 + 0.07 * look) * (1 - 0.2 * t)
        fish.plumes([(0.3 + 0.04 * t, -0.05), (0.33 + span * (0.25 + 0.4 * t), -0.05 - span * (0.55 - 0.4 * t), 0.05),
                     (0.33 + span * (0.8 + 0.55 * t), -0.05 - span * (0.95 - 0.8 * t), 0.1)], 0.032, feather)
    fish.limbs([(0.13, 0.155), (0.11, 0.2 + 0.02 * look), (0.13 + 0.02 * look, 0.235 + 0.055 * look)],
               [0.026, 0.016, 0], GOLD, glow=0.3)
    if look >= 1:
        fish.cloud(0.54, 0.055, 0.028, GOLD[1], glow=0.3 + 0.3 * look)
        fish.limbs([(0.05, 0.0), (0.09, -0.07, 0.06), (0.2, -0.19, 0.08), (0.33, -0.24, 0.08)], [0.006, 0.002], GOLD,
                   flex=1.2, glow=0.5)
    if look == 2:
        for t in steps(3):
            fish.plumes([(0.26 + 0.03 * t, 0.13), (0.33 + 0.11 * t, 0.28 - 0.07 * t, 0.03),
                         (0.48 + 0.2 * t, 0.42 - 0.17 * t, 0.06)], 0.034, feather)
    return fish
