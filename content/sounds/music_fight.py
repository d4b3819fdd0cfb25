"""The hunt: a lute keeps swimming over soft drums while zither and flute take turns. Twenty-four bars."""

from _instruments import bass, drum, flute, lute, play, wood, zither
from synth import music

STEP = 0.29

theme = """
    6 - - 5 6 - 1' -     | 6/ - 5 3 5~ - - -   | 3 - - 2 3 - 5 6     | 3/ - 2 1 2~ - - -
    6 - - 5 6 - 1' 2'    | 3'/ - 2' 1' 2'~ - - 1' | 6 - 5 3 5 - 2 3  | 6,+6~ - - - . . . .
"""
answer = """
    3'~ - - - 2' - 1' -  | 2' - 3' - 5~ - - -  | 6 - - 1' 2' - 3' -  | 2'~ - - - - - . .
    3' - - 5' 3'~ - - -  | 2' - 1' - 6~ - - -  | 5 - 6 - 1' - 5 -    | 6~ - - - - - . .
"""
return_home = """
    6 1' 6 5 6 - 3' -    | 2' 3' 1' 6 5~ - - - | 3 5 3 2 3 - 6 -     | 5/ - 3 1 2~ - - -
    3 5 6 1' 2' - 3' 5'  | 3'/ - 2' 1' 2'~ - 1' 6 | 5 - 3 - 2/ - 1 - | 6,~ - - - 1 2 3 5
"""
strokes = """
    6, 3 . 6, 3 . 1 3    | 5, 3 . 5, 1 . 3 1   | 6, 3 . 6, 3 . 1 3   | 5, 2 . 5, 2 . 6, 2
    6, 3 . 6, 3 . 1 3    | 6, 2 . 6, 2 . 3 2   | 5, 3 . 1 5, . 2 5,  | 6, 3 . 6, 3 2 1 5,
"""
roots = "6,, 3, | 1, 5,, | 6,, 3, | 5,, 2, | 6,, 3, | 2, 6,, | 1, 5,, | 6,, 3, |"
beat = "6,, . . 6,, . . . . | 6,, . . . . . 2, . |"
knocks = ". . 3' . . . 3' . | . . 3' . . 6 . 6 |"

sound = music(
    [
        (play(zither, theme, STEP) + play(zither, return_home, STEP).at(128 * STEP), 0.2),
        (play(flute, answer, STEP).at(64 * STEP) * 0.45, 0.1),
        (play(lute, strokes * 3, STEP) * 0.36, -0.5),
        (play(bass, roots * 3, 4 * STEP) * 0.5 + play(drum, beat * 12, STEP) * 0.22, 0),
        (play(wood, knocks * 8, STEP).at(64 * STEP) * 0.14, 0.6),
    ],
    seconds=192 * STEP,
    hall=1.7,
    loudness=-17,
)
