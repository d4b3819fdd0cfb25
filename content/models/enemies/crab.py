"""The bottom walker. It goes sideways, so it shows a face to either flank."""

from modelling import Mesh, Vec, ball, tube

SHELL, LEG = ["#ffe0b8", "#f2683a", "#c92f28"], ["#d9402c", "#ff9a5c"]


def eye():
    stalk = tube([(0, 0.08, 0.06), (0, 0.2, 0.075)], 0.016, LEG)
    pupil = ball(0.027, "#101c2c", 8).moved(0.03, 0.22, 0.07).paired()
    return stalk + ball(0.048, "#fffaf0", 10).having(glow=0.4).moved(0, 0.22, 0.075) + pupil


def claw():
    arm = tube([(0, 0, 0.2), (0, 0.02, 0.33), (0, 0.12, 0.38)], 0.032, LEG)
    hand = tube([(0, 0.08, 0.37), (0, 0.19, 0.42), (0, 0.3, 0.41), (0, 0.37, 0.34)], [0.02, 0.085, 0.05, 0], LEG, 8)
    thumb = tube([(0, 0.17, 0.38), (0, 0.23, 0.3), (0, 0.32, 0.3)], [0.04, 0.03, 0], LEG)
    return arm + hand + thumb.hinged(Vec(0, 0.17, 0.38), -35)


def leg(x, reach):
    path = [(x * 0.6, -0.04, 0.14), (x, -0.02, reach * 0.72), (x * 1.2, -0.1, reach * 0.95), (x * 1.3, -0.23, reach)]
    return tube(path, [0.028, 0.024, 0], LEG, 5, flex=1.6).paired()


half = Mesh.join([eye(), claw(), leg(0.03, 0.46), leg(0.09, 0.36), leg(0.14, 0.25),
                  tube([(0, 0.04, 0.2), (0, 0.09, 0.3)], [0.04, 0], LEG)])
model = ball(0.25, SHELL, 16).scaled(0.72, 0.52, 1) + half + half.turned(y=180)
