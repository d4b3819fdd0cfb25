"""A realm's seal is stamped on an egg."""

from _instruments import bell, drum, note
from synth import effect

sound = effect(drum(note("5,,")) + bell(note("5'")) * 0.6, loudness=-16)
