"""The shooter: a wedge with a spout for a mouth."""

from modelling import Fish

FIN = ["#20303c", "#f2c230", "#ffe98a"]

model = Fish([(0.08, 0.055, -0.035, 0.032), (0.26, 0.115, -0.14, 0.07), (0.52, 0.155, -0.175, 0.075),
              (0.8, 0.05, -0.045, 0.018)],
             ["#7aa86a", "#e3efc4", "#ffffff"], mouth=(0.02, 0.11, -0.005))
for s in (0.32, 0.46, 0.6, 0.72):
    model.stroke([(s + 0.02, model.top(s) - 0.008), (s, model.top(s) * 0.45), (s - 0.01, -0.03)], 0.03, "#1a2733")
model.limbs([(0.05, 0.05), (0.02, 0.028), (-0.04, 0.034)], [0.01, 0.024, 0.02, 0.034], ["#e3efc4", "#f0523a"])
model.tail("moon", 0.16, FIN)
model.dorsal("spiny", 0.46, 0.74, 0.12, FIN)
model.ventral("spiny", 0.52, 0.75, 0.1, FIN)
model.flippers("leaf", 0.3, -0.06, 0.15, FIN[1:])
model.eyes(0.17, 0.03, 0.043, iris="#f0523a", frown=14)
