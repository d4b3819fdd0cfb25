"""A tuft of sea grass."""

from _plants import rooted, tuft

model = rooted(tuft(8, 0.035, ["#17705a", "#3fbf7f", "#c4f07a"], lean=0.35), 1.4)
