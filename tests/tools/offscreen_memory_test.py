"""The real program, given as the argument, without a display, as on a server: its memory holds in the lobby."""

import json
import os
import subprocess
import sys
import tempfile
import time

SETTLE = 5  # seconds after start-up, for the lobby's first loads
WATCHED = 15  # seconds
GROWTH_MB = 150  # a driver that queues frames unflushed passes it in about two seconds
PATIENCE = 120  # seconds to start up; only a failure waits this long


def resident_mb(pid):
    with open(f"/proc/{pid}/status") as status:
        return next(int(line.split()[1]) // 1024 for line in status if line.startswith("VmRSS"))


def main():
    with tempfile.TemporaryDirectory() as data:
        folder = os.path.join(data, "fathom")
        os.mkdir(folder)
        with open(os.path.join(folder, "preferences.json"), "w") as preferences:
            json.dump({"PlayedStartShow": 1}, preferences)
        environment = {name: value for name, value in os.environ.items() if name not in ("DISPLAY", "WAYLAND_DISPLAY")}
        environment.update(XDG_DATA_HOME=data, SDL_VIDEODRIVER="offscreen", ALSOFT_DRIVERS="null")
        # One rasterizing thread: the software driver then falls behind the game, as it does on a small or busy
        # machine, and whatever it is never handed piles up.
        environment["LP_NUM_THREADS"] = "1"
        # The sanitizers' quarantine would grow by itself; the game's leaks show in the tests that need no window.
        asan = environment.get("ASAN_OPTIONS")
        environment["ASAN_OPTIONS"] = (asan + ":" if asan else "") + "detect_leaks=0:quarantine_size_mb=16"
        log_path = os.path.join(data, "said.txt")
        with open(log_path, "w") as log:
            game = subprocess.Popen([sys.argv[1]], cwd="/", env=environment, stdout=log, stderr=subprocess.STDOUT)
        try:
            sys.exit(watch(game, log_path))
        finally:
            game.kill()
            game.wait()


def watch(game, log_path):
    def said():
        with open(log_path, errors="replace") as log:
            return log.read()

    deadline = time.monotonic() + PATIENCE
    while "进入游戏状态" not in said():
        if game.poll() is not None:
            return f"it stopped before the lobby, with status {game.returncode}:\n{said()[-2000:]}"
        if time.monotonic() > deadline:
            return "it never reached the lobby"
        time.sleep(0.1)
    time.sleep(SETTLE)
    first = resident_mb(game.pid)
    end = time.monotonic() + WATCHED
    while time.monotonic() < end:
        if game.poll() is not None:
            return f"it stopped in the lobby, with status {game.returncode}:\n{said()[-2000:]}"
        now = resident_mb(game.pid)
        if now > first + GROWTH_MB:
            return f"in the lobby without a display it grew from {first} MB to {now} MB"
        time.sleep(0.2)
    return None


main()
