"""Runs a sound program and writes its `sound` as a 16-bit WAV file.

usage: make_sound.py PROGRAM.py OUT.wav

A sound that would clip or click is refused, so the build itself vouches for every sound in the game.
"""

import runpy
import sys
import wave
from array import array
from pathlib import Path

import synth

_FULL_SCALE = 32767
_INAUDIBLE = 0.002


def _sharpest_bend(samples):
    return max(abs(a - 2 * b + c) for a, b, c in zip(samples, samples[1:], samples[2:]))


def find_fault(samples, loops):
    """What is wrong with one channel, or None."""
    if max(map(abs, samples)) >= 1:
        return "it clips"
    if abs(sum(samples) / len(samples)) > 5 * _INAUDIBLE:
        return "it is off centre, so it thumps when it stops"
    if not loops:
        return "it starts or ends with a click" if max(abs(samples[0]), abs(samples[-1])) > _INAUDIBLE else None
    near = synth.RATE // 100
    usual = max(_sharpest_bend(samples[:near]), _sharpest_bend(samples[-near:]))
    if _sharpest_bend(samples[-2:] + samples[:2]) > 1.5 * usual + _INAUDIBLE:
        return "it clicks where it loops"
    return None


def write_wav(path, channels):
    samples = array("h", (round(x * _FULL_SCALE) for frame in zip(*channels) for x in frame))
    with wave.open(str(path), "wb") as file:
        file.setnchannels(len(channels))
        file.setsampwidth(2)
        file.setframerate(synth.RATE)
        file.writeframes(samples.tobytes())


def main(program, output):
    sys.path.insert(0, str(program.parent))
    recording = runpy.run_path(str(program)).get("sound")
    if not isinstance(recording, synth.Recording):
        sys.exit(f"{program}: `sound` must be set to an effect(), a loop() or music()")
    for channel in recording.channels:
        if fault := find_fault(channel, recording.loops):
            sys.exit(f"{program}: {fault}")
    output.parent.mkdir(parents=True, exist_ok=True)
    write_wav(output, recording.channels)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(Path(sys.argv[1]), Path(sys.argv[2]))
