"""A blue egg, scaled like a fish."""

from _shell import GOLD, band, scallops, shell

model = shell(["#1d56b0", "#3f9be8", "#b8f0ff"], 30, 80)
for row, height in enumerate((0.33, 0.21, 0.09, -0.03, -0.15, -0.27)):
    gilded = row == 3
    model = band(model, scallops(height, 0.085, 10), 0.014 if gilded else 0.008, GOLD if gilded else "#c6f3ff", 0.5)
    model = model.turned(y=18)
