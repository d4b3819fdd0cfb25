"""HLuo, one head on many bodies: three at first, and ten in the end."""

from modelling import Fish, blade, steps, tube

GOLD = ["#e0a63c", "#fff0b8"]
SKINS = [["#f0467a", "#ff8fa3", "#ffe6dc"], ["#d92662", "#ff7088", "#ffdcd0"], ["#a8123f", "#f0404f", "#ffd0a8"]]


def _body(fan, out, skin, fin):
    """One of the bodies, `fan` from -1 (lowest) to 1 (highest) and `out` to one side."""
    root = (out * 1.2, fan * 0.25, -0.33 + 0.08 * fan * fan)
    path = [(out * 0.3, fan * 0.07, 0.2), (out * 0.8, fan * 0.12, 0.02), (out, fan * 0.22, -0.15), root]
    body = tube(path, [0.05, 0.062, 0.042, 0.012], [skin[0], skin[1], skin[0], skin[1], skin[0]], 8, 12, flex=1.4)
    for lobe in (-0.075, 0.075):
        tip = (root[0], root[1] + lobe + 0.02 * fan, root[2] - 0.17)
        body += blade([root, tip], [0.01, 0.036, 0.03, 0], fin, (1, 0, 0), 5).having(flex=1.4, glow=0.3)
    return body


def hluo(look):
    skin, fin = SKINS[look], [SKINS[look][1], "#fff0e0" if look == 0 else "#ffd875"]
    fish = Fish([(0.05, 0.095, -0.09, 0.075), (0.2, 0.175, -0.16, 0.125), (0.34, 0.145, -0.135, 0.11),
                 (0.44, 0.06, -0.06, 0.05)],
                skin, mouth=(-0.03, 0.15, -0.04), gape=36, detail=1.2)
    for i, fan in enumerate(steps((2, 5, 9)[look], -1, 1)):
        fish.add(_body(fan * (0.7 + 0.2 * look), (0, 0.045, 0.075)[look] * (i % 3 - 1), skin, fin))
    fish.gills(0.3, GOLD[1], count=1 + look, height=0.7)
    fish.eyes(0.14, 0.05, 0.052 - 0.005 * look, iris="#2fc9b0", frown=(None, 10, 20)[look])
    fish.dorsal("veil" if look < 2 else "spiny", 0.14, 0.33, 0.09 + 0.04 * look, fin)
    fish.flippers("fan", 0.26, -0.09, 0.15 + 0.02 * look, fin, droop=55)
    if look:
        fish.teeth(1 + look, 0.035, lower=look == 2)
        fish.limbs([(0.08, 0.125), (0.05, 0.18), (0.07, 0.2 + 0.04 * look)], [0.014, 0.006], GOLD,
                   tip=0.012 + 0.008 * look)
    return fish
