"""The model tool: faces that point outwards, closed colliders, mouths that stay in one piece, and steady output."""

import os
import subprocess
import sys
import tempfile
import unittest
from collections import Counter, defaultdict
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools"))

from modelling import Fish, Vec, ball, boulder, box, terrain, terrain_collider, tube
from modelling.mesh import face_normal

# A cave of area 900, written anticlockwise, with a point in the middle of a straight side.
CAVE = [(0, 0), (20, 0), (40, 0), (40, 10), (10, 10), (10, 20), (40, 20), (40, 30), (0, 30)]


def volume(mesh):
    """Negative for a mesh that is inside out."""
    return sum(a.position.dot(b.position.cross(c.position)) for a, b, c in mesh.triangles) / 6


def open_edges(mesh):
    edges = Counter((t[i - 1].position, t[i].position) for t in mesh.triangles for i in range(3))
    return [(a, b) for a, b in edges if edges[a, b] != edges[b, a]]


def plain_fish():
    return Fish([(0.1, 0.1, -0.1, 0.05), (0.4, 0.2, -0.2, 0.1), (0.8, 0.03, -0.03, 0.02)], "#ffffff", (0, 0.2, -0.02))


class Modelling(unittest.TestCase):
    def test_faces_and_normals_point_outwards(self):
        shapes = {
            "ball": ball(1, "#ffffff"),
            "box": box(1, 2, 3, "#ffffff"),
            "boulder": boulder("#ffffff", "#ffffff"),
            "tube": tube([(0, 0, 0), (0, 1, 0.5), (0, 1, 2)], [0, 0.2, 0], "#ffffff"),
            "mirrored": ball(1, "#ffffff").scaled(-1, 2, 1),
            "painted": ball(1, "#ffffff").painted(lambda p: p.y - 0.3, "#000000"),
            "fish": plain_fish().mesh(),
        }
        for name, mesh in shapes.items():
            with self.subTest(name):
                self.assertGreater(volume(mesh), 0)
                against = [t for t in mesh.triangles if face_normal(t).dot(t[0].normal + t[1].normal
                                                                           + t[2].normal) < -1e-9]
                self.assertEqual(len(against), 0)

    def test_a_collider_is_closed_and_fills_its_outline_whichever_way_that_runs(self):
        for outline in (CAVE, CAVE[::-1]):
            collider = terrain_collider(outline, thickness=2)
            self.assertEqual(open_edges(collider), [])
            self.assertAlmostEqual(volume(collider), 1800)

    def test_terrain_has_no_cracks_and_meets_its_outline_in_the_plane_of_play(self):
        rock = terrain(CAVE, depth=16)
        self.assertTrue(all(a.z > 12 and b.z > 12 for a, b in open_edges(rock)))  # only its back is open
        self.assertLessEqual({Vec(*point) for point in CAVE}, {v.position for t in rock.triangles for v in t})

    def test_an_outline_that_crosses_itself_is_refused(self):
        with self.assertRaisesRegex(ValueError, "crosses itself"):
            terrain_collider([(0, 0), (10, 10), (10, 0), (0, 10)])

    def test_the_mouth_parts_at_the_lips_and_nowhere_else(self):
        moves = defaultdict(set)
        for vertex in (v for triangle in plain_fish().mesh().triangles for v in triangle):
            moves[tuple(round(c, 6) for c in vertex.position)].add(round(vertex.gape.y, 6))
        parting = {position: max(ys) - min(ys) for position, ys in moves.items() if len(ys) > 1}
        self.assertGreater(parting[0, 0, 0.5], 0.1)
        self.assertTrue(all(z > 0.3 for _, _, z in parting))

    def test_every_run_writes_the_same_bytes(self):
        def make(hash_seed):
            with tempfile.TemporaryDirectory() as folder:
                output = Path(folder, "model.glb")
                subprocess.run([sys.executable, ROOT / "tools/make_model.py", ROOT / "content/models/props/wreck.py",
                                output],
                               check=True, env={**os.environ, "PYTHONHASHSEED": hash_seed})
                return output.read_bytes()

        self.assertEqual(make("1"), make("2"))


if __name__ == "__main__":
    unittest.main()
