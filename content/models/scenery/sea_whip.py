"""A bunch of cinnabar sea whips."""

from _plants import rooted, tuft

model = rooted(tuft(6, 0.028, ["#a01f4a", "#ff5a4a", "#ffd0a0"], lean=0.45).having(glow=0.3), 1.5)
