"""A shot leaves the mouth."""

from _instruments import whoosh
from synth import effect, tone

sound = effect(tone((950, 300), 0.18, (1, 0.2)).struck() + whoosh((1800, 700), 0.14, 0.2) * 0.35, loudness=-21)
