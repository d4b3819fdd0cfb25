"""A jade egg, banded with waves."""

from _shell import band, shell, waves

model = shell(["#1b9a78", "#54e5b0", "#c8ffe8"])
model = model.painted(waves(-0.08, 0.035, 7), "#13806a").painted(waves(-0.26, -0.03, 7), "#0c5e55")
model = band(model, waves(-0.08, 0.035, 7), 0.014, "#fff6df", 0.5)
model = band(model, waves(-0.26, -0.03, 7), 0.011, "#fff6df", 0.5)
