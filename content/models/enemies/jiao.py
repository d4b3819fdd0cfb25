"""The boss: a horned flood dragon, black and cinnabar."""

from math import sin

from modelling import Fish, smoothstep, steps, tube

MANE, HORN = ["#a3182b", "#f04a2e", "#ffc04d"], ["#b98a3a", "#fff0c0"]

model = Fish([(0.025, 0.034, -0.03, 0.028), (0.08, 0.036, -0.04, 0.034), (0.17, 0.075, -0.062, 0.055),
              (0.3, 0.058, -0.058, 0.048),
              (0.6, 0.046, -0.046, 0.036), (0.87, 0.014, -0.014, 0.01)],
             ["#17162e", "#34305c", "#4d4278"], mouth=(-0.004, 0.15, -0.018), gape=34, detail=1.9)
model.belly(0.26, "#e8b35a")
model.scales(0.25, 0.8, 0.034, "#ff6a3d", shares=(0.45, 0.7), glow=0.9)
model.teeth(5, 0.03)
model.limbs([(0.15, 0.058), (0.19, 0.12, 0.015), (0.26, 0.15, 0.025), (0.31, 0.2, 0.03)], [0.014, 0.01, 0], HORN)
model.limbs([(0.15, 0.058), (0.18, 0.115, 0.012), (0.165, 0.18, 0.02)], [0.011, 0.008, 0], HORN)
model.limbs([(0.03, 0.015), (0.03, 0.07, 0.03), (0.09, 0.1, 0.05), (0.12, 0.17, 0.06)], [0.004, 0.001], HORN, flex=1,
            glow=0.6)
for t in steps(4, -1, 1):
    model.plumes([(0.19, 0.045 * t), (0.25, 0.08 * t, 0.03), (0.32, 0.125 * t + 0.015, 0.04)], 0.018, MANE, flex=0.6)
for s in (0.3, 0.48, 0.66):
    model.dorsal("spiny", s, s + 0.18, 0.065, MANE)
for s in (0.34, 0.62):
    model.limbs([(s, -0.02), (s + 0.045, -0.08, 0.02), (s + 0.005, -0.12, 0.03)], [0.024, 0.014, 0.011],
                ["#34305c", "#4d4278"])
    wrist = model.skin(s, -0.02) + (0.03, -0.1, -0.005)
    for reach, drop in ((0.05, 0.0), (0.035, -0.04), (-0.01, -0.045)):
        model.add(tube([wrist, wrist + (0, drop, reach)], [0.01, 0], HORN, 4).paired())
model.tail("flame", 0.11, MANE)
model.eyes(0.125, 0.03, 0.02, iris="#ffdd33", frown=26, glow=1)
model = model.mesh().having(position=lambda p: p + (0, 0.05 * sin((0.3 - p.z) * 11) * smoothstep(0.33, 0.1, p.z), 0))
