#!/usr/bin/env python3
"""Plays the game in a real window with real X pointer events, from the consent window to a swap
on the first level's board and back to the camp, and checks that no screen on the way is blank.

    xvfb-run -a -s "-screen 0 800x1400x24" tools/window/check.py build/veltrana

The game runs tools/window/first_swap.vscript: it prints where to tap ("where X Y", design pixels
with y up) or which two pieces to swap ("where-swap X1 Y1 X2 Y2") and waits for the pointer; this
side moves and presses the X pointer there with xdotool. The whole run is limited in time.
"""
import os
import struct
import subprocess
import sys
import tempfile
import threading
import time
import zlib
from pathlib import Path

DESIGN_W, DESIGN_H = 720, 1280
TIME_LIMIT = 240  # seconds for the whole run
HERE = Path(__file__).resolve().parent
SCREENS = ["01-consent", "02-start", "03-comics", "04-camp", "05-map", "06-level", "07-swap", "08-camp"]


def xdotool(*args):
    return subprocess.run(["xdotool", *args], check=True, capture_output=True, text=True, timeout=20).stdout


def find_window(game):
    deadline = time.time() + 60
    while time.time() < deadline:
        if game.poll() is not None:
            raise SystemExit("the game ended before its window showed")
        out = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "Veltrana"],
                             capture_output=True, text=True, timeout=20).stdout.split()
        if out:
            return out[0]
        time.sleep(0.2)
    raise SystemExit("no game window within 60 s")


def to_screen(window, x, y):
    """Design pixels (y up) to X screen pixels, through the window's letterbox."""
    geometry = {}
    for line in xdotool("getwindowgeometry", "--shell", window).splitlines():
        key, _, value = line.partition("=")
        geometry[key] = int(value)
    w, h = geometry["WIDTH"], geometry["HEIGHT"]
    scale = min(w / DESIGN_W, h / DESIGN_H)
    ox, oy = (w - DESIGN_W * scale) / 2, (h - DESIGN_H * scale) / 2
    return (round(geometry["X"] + ox + x * scale), round(geometry["Y"] + oy + (DESIGN_H - y) * scale))


def press(window, x, y):
    sx, sy = to_screen(window, x, y)
    xdotool("mousemove", "--sync", str(sx), str(sy))
    time.sleep(0.1)
    xdotool("mousedown", "1")
    time.sleep(0.15)
    xdotool("mouseup", "1")


def drag(window, x1, y1, x2, y2):
    a, b = to_screen(window, x1, y1), to_screen(window, x2, y2)
    xdotool("mousemove", "--sync", str(a[0]), str(a[1]))
    time.sleep(0.1)
    xdotool("mousedown", "1")
    for i in range(1, 9):
        time.sleep(0.04)
        xdotool("mousemove", str(round(a[0] + (b[0] - a[0]) * i / 8)), str(round(a[1] + (b[1] - a[1]) * i / 8)))
    time.sleep(0.1)
    xdotool("mouseup", "1")


def png_pixels(path):
    """The decompressed scanlines of a PNG (filter bytes included), enough to tell a blank picture."""
    data = Path(path).read_bytes()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    pos, idat = 8, b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        if kind == b"IDAT":
            idat += data[pos + 8:pos + 8 + length]
        pos += 12 + length
    return zlib.decompress(idat)


def blank(path):
    pixels = png_pixels(path)
    sample = pixels[:: max(1, len(pixels) // 20000)]
    return len(set(sample)) < 8


def main():
    if len(sys.argv) != 2:
        raise SystemExit("usage: check.py BINARY")
    binary = os.path.abspath(sys.argv[1])
    data = tempfile.mkdtemp(prefix="veltrana-window-")
    game = subprocess.Popen([binary, "--data-dir", data, "--lang", "en", "--seed", "1", "--script",
                             str(HERE / "first_swap.vscript")], cwd=data, stdout=subprocess.PIPE,
                            stderr=subprocess.STDOUT, text=True, bufsize=1,
                            env=dict(os.environ, SDL_AUDIODRIVER="dummy"))
    timer = threading.Timer(TIME_LIMIT, game.kill)
    timer.start()
    failures = []
    try:
        window = find_window(game)
        for line in game.stdout:
            words = line.split()
            if words[:1] == ["where"] and len(words) >= 3:
                press(window, float(words[1]), float(words[2]))
            elif words[:1] == ["where-swap"] and len(words) == 5:
                drag(window, *map(float, words[1:]))
            elif not line.startswith("[info]"):
                sys.stdout.write(line)
        code = game.wait()
    finally:
        timer.cancel()
        if game.poll() is None:
            game.kill()
    if code != 0:
        failures.append(f"the game's script ended with {code}")
    for name in SCREENS:
        picture = Path(data) / f"{name}.png"
        if not picture.exists():
            failures.append(f"no picture of {name}")
        elif blank(picture):
            failures.append(f"{name} is blank")
    for f in failures:
        print("real window:", f)
    if not failures:
        print("real window: consent, start, comics, camp, map, level, swap and camp again, none blank")
        subprocess.run(["rm", "-rf", data])
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
