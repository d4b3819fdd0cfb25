"""JuNian, the giant catfish whose whiskers carry thunder."""

from modelling import Fish, steps

GOLD = ["#e8b040", "#fff6c4"]
SKINS = [["#b8702a", "#e8a648", "#f5cc7a"], ["#7d4424", "#c9803a", "#eab060"], ["#2e2638", "#5c4660", "#9a7470"]]


def junian(look):
    fin = [SKINS[look][0], "#f29a3c", "#ffe9a0"]
    fish = Fish([(0.04, 0.05, -0.07, 0.1), (0.24, 0.14, -0.15, 0.15), (0.52, 0.105, -0.1, 0.08),
                 (0.82, 0.036, -0.036, 0.016)],
                SKINS[look], mouth=(-0.015, 0.17, -0.03), gape=38, detail=1.5)
    fish.belly(0.33, "#fff2d0", waves=4)
    for s in steps(2 + look, 0.36, 0.66):
        reach = fish.top(s) * 0.85
        bolt = [(s + 0.02, reach), (s - 0.01, reach * 0.5), (s + 0.02, reach * 0.4), (s - 0.005, -0.015)]
        fish.stroke(bolt, 0.011, ("#8a4c1e", "#ffe27a", "#ffe95c")[look], glow=0.5 * look)
    fish.gills(0.28, SKINS[look][0])
    long = 1 + 0.25 * look
    fish.limbs([(0.05, 0.015), (0.03, 0.1, 0.05), (0.13 * long, 0.19 * long, 0.08), (0.3 * long, 0.19 * long, 0.09),
                (0.4 * long, 0.24 * long, 0.09)],
               [0.012, 0.008, 0.002], GOLD, flex=1.4, glow=0.3 + 0.3 * look)
    for s in steps(1 + look, 0.04, 0.12):
        fish.limbs([(s, -0.06), (s - 0.01, -0.15, 0.02), (s + 0.07, -0.2 * long + s * 0.3, 0.03)], [0.008, 0.002], GOLD,
                   flex=1.2, glow=0.3)
    fish.tail(("fan", "veil", "flame")[look], 0.14 + 0.035 * look, fin)
    fish.dorsal(("sail", "sickle", "spiny")[look], 0.33, 0.47 + 0.1 * look, 0.11 + 0.02 * look, fin)
    fish.ventral("round", 0.48, 0.78, 0.06, fin)
    fish.flippers("fan" if look < 2 else "flame", 0.31, -0.08, 0.18 + 0.03 * look, fin, droop=42)
    fish.eyes(0.15, 0.045, 0.038 - 0.003 * look, iris="#3fc4e8", frown=(None, 8, 18)[look], glow=0.4 * look)
    if look == 2:
        fish.teeth(4, 0.03)
    return fish
