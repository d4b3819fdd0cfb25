"""Plays the real program in a real window: run it under an X server, with the program's path as its argument."""

import json
import os
import queue
import struct
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

SCREEN = (1080, 1920)
START_BUTTON = (540, 770)  # on the game's screen, from the bottom left
PATIENCE = 120  # seconds; only a failure waits this long


def xdotool(*arguments):
    return subprocess.run(["xdotool", *map(str, arguments)], check=True, capture_output=True, text=True,
                          timeout=PATIENCE).stdout


def picture(window):
    """The window's size, and a sample of its pixels' channels."""
    dump = subprocess.run(["xwd", "-silent", "-id", window], check=True, capture_output=True).stdout
    header = struct.unpack(">25I", dump[:100])
    return (header[4], header[5]), dump[header[0] + 12 * header[19]::101]


def share_changed(before, after):
    return sum(abs(a - b) > 24 for a, b in zip(before, after)) / len(before)


def await_that(what, holds):
    deadline = time.monotonic() + PATIENCE
    while not holds():
        if time.monotonic() > deadline:
            sys.exit(f"It never happened that {what}.")


class Log:
    def __init__(self, stream):
        self.lines = queue.Queue()
        threading.Thread(target=self.follow, args=(stream,), daemon=True).start()

    def follow(self, stream):
        for line in stream:
            print(line, end="")
            self.lines.put(line)

    def shows(self, text, within):
        try:
            while text not in self.lines.get(timeout=within):
                pass
            return True
        except queue.Empty:
            return False


def play(game):
    log = Log(game.stderr)
    window = xdotool("search", "--sync", "--onlyvisible", "--name", "^Fathom$").split()[0]
    assert log.shows("进入游戏状态", PATIENCE), "the game did not start"
    (width, height), lobby = picture(window)

    def start_run():
        xdotool("mousemove", "--window", window, START_BUTTON[0] * width // SCREEN[0],
                height - START_BUTTON[1] * height // SCREEN[1], "click", 1)
        return log.shows("场景加载:sea", 3)

    await_that("a click started a run", start_run)
    await_that("the picture changed", lambda: share_changed(lobby, picture(window)[1]) > 0.25)

    game.terminate()
    assert game.wait(PATIENCE) == 0, "the quit was not orderly"


def main():
    with tempfile.TemporaryDirectory() as data:
        folder = Path(data, "fathom")
        folder.mkdir()
        (folder / "preferences.json").write_text(json.dumps({"PlayedStartShow": 1}))
        environment = {**os.environ, "XDG_DATA_HOME": data, "SDL_VIDEODRIVER": "x11", "ALSOFT_DRIVERS": "null"}
        # The desktop's own libraries keep memory until exit. The game's leaks show in the tests that need no window.
        environment["ASAN_OPTIONS"] = "detect_leaks=0"
        game = subprocess.Popen([sys.argv[1]], cwd="/", env=environment, stderr=subprocess.PIPE, encoding="utf-8")
        try:
            play(game)
        finally:
            game.kill()
        assert (folder / "GameRXDataThreadSave.sav").exists(), "the quit left no save"


main()
