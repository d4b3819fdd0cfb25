"""A page slides by."""

from _instruments import whoosh
from synth import effect

sound = effect(whoosh((700, 2200), 0.22), loudness=-25)
