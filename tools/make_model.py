#!/usr/bin/env python3
"""Runs a model's program and writes the `model` that it defines as binary glTF: make_model.py SOURCE.py OUT.glb"""

import runpy
import sys
from pathlib import Path

sys.dont_write_bytecode = True

from modelling.gltf import encode


def main(source, output):
    sys.path.insert(0, str(source.parent))  # for the shared modules beside it
    model = runpy.run_path(str(source)).get("model")
    if model is None:
        sys.exit(f"{source}: defines no `model`")
    output.parent.mkdir(parents=True, exist_ok=True)
    output.write_bytes(encode(model.mesh()))


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(Path(sys.argv[1]), Path(sys.argv[2]))
