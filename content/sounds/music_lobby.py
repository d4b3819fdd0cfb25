"""The lobby: a zither alone by still water, later answered by a flute. Sixteen slow bars."""

from _instruments import bass, bell, flute, play, zither
from synth import music

STEP = 0.42

melody = """
    3 - 5 6 1'~ - - 6  | 5/ - 3 2 3~ - - -    | 2 - 3 5 6/ - 5 3    | 2 - 1 6, 2~ - - -
    3 - 5 6 1' - 2' 3' | 2'/ - 1' 6 5~ - - 6  | 3 5 2 - 3 2 6, -    | 1~ - - - . . . .
    . . . . . . 3' 2'  | . . . . . 6 1' 2'    | . . . . . . 6' 5'   | . . . . 2 3 5 6
    1' - 6 5 6/ - - 3  | 5 - 3 2 3~ - - 1     | 2 - 3 5 2/ - 6, -   | 1+5+1' - - - . . . .
"""
answer = """
    6 - - 1' 3'~ - - - | 2' - 1' - 6~ - - -   | 5 - - 6 1' - 3' -   | 2'~ - - - - - . .
"""
ripples = """
    1, 5, 1 . 2 . 5, . | 6,, 3, 6, . 1 . 3, . | 2, 6, 2 . 1 . 6, .  | 5,, 2, 5, . 6, . 5, .
    1, 5, 1 . 3 . 5, . | 3, 6, 1 . 3 . 1 .    | 6,, 3, 6, . 5,, 2, 5, . | 1, 5, 1 2 3 . 5, .
    6,, 3, 6, 1 3 . . . | 2, 6, 1 2 3 . . .   | 1, 5, 1 2 3 . . .   | 5,, 2, 5, 6, . . . .
    6,, 3, 6, . 1 . 3, . | 1, 5, 1 . 6, . 5, . | 2, 6, 2 . 5,, 2, 5, . | 1, . 5, . 1 . 2 .
"""
drops = play(bell, ". . . 5'' . . . 1'' . . . 2'' . . . 3''", 8 * STEP).at(5 * STEP)

sound = music(
    [
        (play(zither, melody, STEP), 0.2),
        (play(flute, answer, STEP).at(64 * STEP) * 0.4, -0.2),
        (play(bass, ripples, STEP) * 0.4, -0.35),
        (drops * 0.15, 0.6),
    ],
    seconds=128 * STEP,
)
