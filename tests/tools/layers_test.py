"""Checks who includes whom in src/, by the layers of docs/architecture.md."""

import pathlib
import re
import sys

SRC = pathlib.Path(__file__).resolve().parents[2] / "src"
LAYERS = "platform foundation app movement roles enemies combat ui meta sdk devtools".split()
LIBRARY = re.compile(r"#include <((?:SDL|GLES|EGL|AL/|ft2|Bullet|LinearMath|yaml|nlohmann|zlib|nettle|stb|tiny_).*)>")


def includes(path):
    return re.findall(r'#include "(.+)"', (SRC / path).read_text(encoding="utf-8"))


def layer(path):
    return path.split("/")[0]


def is_leaf(header):
    """An enumeration or a plain record, which an earlier layer may hold by value."""
    return all(layer(other) == "platform" for other in includes(header))


def may_include(path, header):
    if LAYERS.index(layer(header)) <= LAYERS.index(layer(path)):
        return True
    if layer(path) == "platform" or layer(header) == "devtools":
        return False
    return path.endswith(".cpp") or is_leaf(header)


def mistakes(path):
    yield from (f"{path} includes {header}" for header in includes(path) if not may_include(path, header))
    if layer(path) != "platform" or path.endswith(".h"):
        yield from (f"{path} sees <{name}>" for name in LIBRARY.findall((SRC / path).read_text(encoding="utf-8")))


files = sorted(file.relative_to(SRC).as_posix() for file in SRC.glob("*/**/*") if file.suffix in (".h", ".cpp"))
sys.exit("\n".join(mistake for path in files for mistake in mistakes(path)) or 0)
