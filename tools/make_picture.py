#!/usr/bin/env python3
"""Runs a picture's program and renders the `svg` that it defines: make_picture.py RSVG_CONVERT SOURCE.py OUT.png"""

import runpy
import subprocess
import sys


def main(converter, source, output):
    svg = runpy.run_path(source).get("svg")
    if svg is None:
        sys.exit(f"{source}: defines no `svg`")
    subprocess.run([converter, "-o", output], input=svg.encode(), check=True)


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
