"""A predator has noticed the fish."""

from _instruments import drum, play
from synth import effect, tone

sound = effect(play(drum, "6,, 6,,", 0.16) + tone((147, 165), 0.5, (1, 0.6, 0.4, 0.2)).swelled() * 0.25, loudness=-18)
