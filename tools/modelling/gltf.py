"""Binary glTF with one primitive. Coordinates are stored as the game uses them."""

import json
import struct

from .mesh import face_normal

FLOAT, UNSIGNED_INT = 5126, 5125
VERTEX_BUFFER, INDEX_BUFFER = 34962, 34963

ATTRIBUTES = {
    "POSITION": lambda v: v.position,
    "NORMAL": lambda v: v.normal.unit(),
    "COLOR_0": lambda v: (*v.colour, 1.0),
    "TEXCOORD_0": lambda v: (v.flex, v.glow),
    "TEXCOORD_1": lambda v: (v.gape.y, v.gape.z),
}


def _has_area(triangle):
    return face_normal(triangle).length() > 1e-10 or len({vertex.gape for vertex in triangle}) > 1


def _chunk(kind, data, padding):
    data += padding * (-len(data) % 4)
    return struct.pack("<I4s", len(data), kind) + data


def encode(mesh):
    vertices = {}
    indices = [vertices.setdefault(v, len(vertices)) for t in mesh.triangles if _has_area(t) for v in t]
    if not indices:
        raise ValueError("the model has no triangles")
    buffer, views, accessors = bytearray(), [], []

    def store(data, target, **accessor):
        accessors.append({"bufferView": len(views), **accessor})
        views.append({"buffer": 0, "byteOffset": len(buffer), "byteLength": len(data), "target": target})
        buffer.extend(data)
        return len(accessors) - 1

    def store_attribute(read):
        rows = [read(vertex) for vertex in vertices]
        layout = struct.Struct(f"<{len(rows[0])}f")
        data = b"".join(layout.pack(*row) for row in rows)
        columns = list(zip(*layout.iter_unpack(data)))
        return store(data, VERTEX_BUFFER, componentType=FLOAT, count=len(rows), type=f"VEC{len(columns)}",
                     min=[min(column) for column in columns], max=[max(column) for column in columns])

    primitive = {
        "attributes": {name: store_attribute(read) for name, read in ATTRIBUTES.items()},
        "indices": store(struct.pack(f"<{len(indices)}I", *indices), INDEX_BUFFER,
                         componentType=UNSIGNED_INT, count=len(indices), type="SCALAR"),
    }
    document = {
        "asset": {"version": "2.0"},
        "scene": 0,
        "scenes": [{"nodes": [0]}],
        "nodes": [{"mesh": 0}],
        "meshes": [{"primitives": [primitive]}],
        "accessors": accessors,
        "bufferViews": views,
        "buffers": [{"byteLength": len(buffer)}],
    }
    chunks = _chunk(b"JSON", json.dumps(document).encode(), b" ") + _chunk(b"BIN\0", bytes(buffer), b"\0")
    return struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks
