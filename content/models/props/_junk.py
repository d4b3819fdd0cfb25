"""The hull and rigging that the boat and the wreck share: 1 long, bow at +z, waterline at y = 0."""

from modelling import Mesh, Vec, rgb, steps, surface, tube


def hull(planks, trim):
    """`planks` are the colours of the strakes, from the keel up."""

    def point(t, rise):
        along = 2 * t - 1
        deck, keel = 0.06 + 0.09 * along**2 + 0.03 * max(-along, 0), -0.08 + 0.17 * along**4
        return Vec(0.13 * (1 - abs(along) ** 3) * rise**0.4, keel + (deck - keel) * rise, along / 2)

    def strake(low, high, colour):
        rows = [[point(t, rise) for t in steps(14)] for rise in (low, high)]
        return surface(rows, lambda up, _: rgb(colour) * (0.82 + 0.25 * up))

    rises = steps(len(planks))
    side = Mesh.join(map(strake, rises, rises[1:], planks))
    deck = surface([[point(t, 0.9).times((x, 1, 1)) for t in steps(14)] for x in (1, 0)], lambda *_: planks[0])
    return (side.two_sided() + deck + tube([point(t, 1) for t in steps(6)], 0.01, trim, 4, 14)).paired()


def sail(width, height, cloth, wood, panels=5):
    """A battened sail on a mast whose foot is at the origin."""

    def point(up, aft):
        reach = width * (1 - 0.45 * up**3)
        return Vec(0.02 + 0.1 * aft * (1 - aft), height * (0.22 + up * (0.55 + 0.3 * aft)), reach * (0.25 - aft))

    def panel(low, high):
        rows = [[point(up, aft) for aft in steps(4, 1, 0)] for up in (low, high)]
        return surface(rows, lambda up, _: rgb(cloth) * (0.8 + 0.25 * up)).two_sided().having(glow=0.3)

    ups = steps(panels)
    battens = [tube([point(up, aft) for aft in steps(2)], 0.005, wood, 4, 4) for up in ups]
    return Mesh.join([tube([(0, 0, 0), (0, height, 0)], [0.012, 0.007], wood), *map(panel, ups, ups[1:]), *battens])
