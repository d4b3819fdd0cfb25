"""Alchemy time: cascades of gold. It sounds on top of the hunt's music, so it shares its pace and has no drums."""

from _instruments import bell, lute, play, zither
from synth import music

STEP = 0.145

cascades = """
    6 1' 3' 6' 3' 1' 6 1' 3' 6' 1'' 6' 5' 3' 2' 1' | 5 1' 3' 5' 3' 1' 5 1' 3' 5' 6' 5' 3' 2' 1' 6
    6 2' 3' 6' 3' 2' 6 2' 3' 6' 2'' 1'' 6' 5' 3' 2' | 5 6 2' 5' 2' 6 5 6 1' 2' 3' 5' 6' 5' 3' 1'
"""
bells = """
    6' - 1'' 3'' | 2'' 1'' 5' - | 6' - 2'' 3'' | 5'' - 2'' -
    3'' 5'' 6'' - | 5'' 3'' 1'' - | 2'' 3'' 2'' 6' | 5' - 6' -
"""

sound = music(
    [
        (play(lute, cascades * 2, STEP) * 0.6, -0.35),
        (play(bell, bells, 4 * STEP), 0.35),
        (play(zither, "6,+3 1+5 2+6 5,+2 " * 2, 16 * STEP) * 0.6, 0),
    ],
    seconds=128 * STEP,
    hall=1.5,
)
