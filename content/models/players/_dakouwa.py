"""DakouWa, the big-mouthed frog fish, and its night form, Flicker."""

from modelling import Fish, steps


def _frog(look, skin, belly, fin, iris):
    fish = Fish([(0.04, 0.1, -0.13, 0.12), (0.24, 0.23, -0.235, 0.2), (0.5, 0.14, -0.14, 0.11),
                 (0.7, 0.05, -0.045, 0.025)],
                skin, mouth=(-0.01, 0.3, -0.015), gape=40, detail=1.5)
    fish.paint(lambda s, y: y - fish.seam(s) + 0.002 + 0.5 * max(s - 0.3, 0), belly)
    fish.eyes(0.17, 0.145, 0.07 - 0.005 * look, iris=iris, bulge=0.8, frown=(None, None, 16)[look], glow=0.5)
    fish.flippers("flame" if look else "fan", 0.36, -0.13, 0.18 + 0.03 * look, fin, droop=50, breadth=0.5)
    if look:
        fish.teeth(1 + 2 * look, 0.035 + 0.01 * look, lower=look == 2)
    return fish


def dakouwa(look):
    skin = [["#58b32e", "#a5e04a"], ["#2f9e44", "#9bdc3f"], ["#d9841a", "#ffd447"]][look]
    fin = ["#ff7a2e", "#ffb84d", "#fff0b0"] if look < 2 else ["#c9282e", "#ff6a3d", "#ffd98a"]
    fish = _frog(look, skin, "#fff4cf", fin, "#ff8a1f")
    fish.spots([(0.34, 0.13, 0.032), (0.44, 0.07, 0.026), (0.53, 0.06, 0.018), (0.6, 0.025, 0.014)],
               ("#2f8a34", "#1c6e40", "#b3451a")[look])
    fish.spots([(0.31, 0.03, 0.026)], "#ff8f7a")
    fish.tail(("leaf", "fan", "flame")[look], 0.17 + 0.035 * look, fin)
    fish.dorsal("spiny" if look else "round", 0.33, 0.64, 0.07 + 0.045 * look, fin)
    if look:
        fish.limbs([(0.2, 0.2), (0.22, 0.27 + 0.01 * look), (0.28, 0.28 + 0.05 * look)], [0.03, 0.018, 0],
                   ["#e0a63c", "#fff6d6"])
    if look == 2:
        fish.plumes([(0.5, -0.1), (0.62, -0.22), (0.84, -0.27)], 0.04, fin)
    return fish


def flicker(look):
    skin = [["#6a3fd6", "#a67cff"], ["#5428b8", "#b060f0"], ["#38188a", "#c04ae0"]][look]
    fin = ["#7a4fe6", "#4fd8ff", "#d6fff8"]
    fish = _frog(look, skin, "#f3e3ff", fin, "#2ee6d6")
    for s in steps(1 + look, 0.34, 0.46 + 0.05 * look):
        reach = fish.top(s) * 0.75
        fish.stroke([(s + 0.02, reach), (s - 0.012, reach * 0.55), (s + 0.022, reach * 0.45), (s - 0.005, 0)], 0.01,
                    "#8ffff0", glow=1)
    fish.tail(("moon", "moon", "flame")[look], 0.19 + 0.04 * look, fin)
    fish.dorsal("sickle", 0.4, 0.58, 0.12 + 0.04 * look, fin)
    for i in range(look + 1):
        s = 0.2 + 0.06 * i
        fish.limbs([(s, 0.24), (s, 0.32), (s + 0.06 + 0.03 * i, 0.38 - 0.015 * i)], [0.011, 0.005],
                   [skin[1], "#b8fff4"], flex=1, tip=0.026)
    return fish
