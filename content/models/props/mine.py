"""A horned iron mine with a warning band."""

from modelling import Mesh, ball, tube

horn = tube([(0, 0.33, 0), (0, 0.46, 0)], [0.06, 0.03], "#8894a6") + ball(0.042, "#ff4a33",
                                                                          8).having(glow=1).moved(y=0.47)
shell = ball(0.37, ["#1c2433", "#4d5a70"], 18).painted(lambda p: abs(p.y) - 0.035, "#ff5a3c", glow=1)
horns = [horn.turned(x=tilt, y=turn)
         for tilt, turn in [(0, 0), (180, 0)] + [(t, 30 + 60 * i) for t in (55, 125) for i in range(6)]]
model = shell + Mesh.join(horns)
