#!/usr/bin/env python3
"""Contact sheets of the game's pictures, to look at the whole game's art at once.

  tools/contact_sheets.py [--build build] [--out build/contact_sheets] [--jobs 4]
                          [--layouts 240x320,320x240,240x240,320x320]

For each layout it writes locations_<WxH>.png: all 33 locations as the game
shows them on that display, each shot by the game itself (headless, through
the replay driver) from a saved game moved to the location, in its initial
state, with the hero's marker at the location's start. Also menu_<WxH>.png
(the language picture and the main menu as the game shows them) and
stories.png (every story picture composed from its files, with the shield's
crystal marks set on a second copy). Needs the built game
(build/bin/tarnhold and its pictures) and ImageMagick.
"""
import argparse
import concurrent.futures
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"   # fonts-dejavu-core
LAYOUTS = ["240x320", "320x240", "240x240", "320x320"]

# The saved record's fields at their places in the saved value.
AT_SCORE, AT_SCREEN, AT_PLAYER_X, AT_PLAYER_Y, AT_INVENTORY = 0x24, 0x2C, 0x30, 0x34, 0x38
AT_CHAPTER, AT_SCREEN_STEP = 0x7C, 0x7E
CHAPTER_PRISON, CHAPTER_LATER = 2, 6


def run_game(exe, data, display, replay_text, work):
    replay = os.path.join(work, "replay.txt")
    with open(replay, "w") as f:
        f.write(replay_text)
    r = subprocess.run([exe, "--headless", "--display", display, "--data-dir", data, "--replay", replay],
                       capture_output=True, text=True, timeout=120)
    if r.returncode != 0:
        raise RuntimeError(f"the game failed ({display}): {r.stderr.strip()}")
    return r.stdout


def fnv1a(data):
    h = 2166136261
    for b in data:
        h = ((h ^ b) * 16777619) & 0xFFFFFFFF
    return h


def move_saved_game(data, screen, x, y, chapter):
    """Moves the saved game under `data` to the screen (the registry file
    holds the record after its UTF-16 name, type and size; a checksum of
    everything before it ends the file)."""
    reg = [os.path.join(d, n) for d, _, ns in os.walk(data) for n in ns if n.endswith(".reg")]
    if not reg:
        raise RuntimeError("no saved game under " + data)
    b = bytearray(open(reg[0], "rb").read())
    at = b.find("GameStatus".encode("utf-16-le"))
    if at < 0:
        raise RuntimeError("no saved record in " + reg[0])
    rec = at + len("GameStatus") * 2 + 8
    struct.pack_into("<iiii", b, rec + AT_SCREEN, screen, x, y, 0)
    struct.pack_into("<i", b, rec + AT_SCORE, 100)
    struct.pack_into("<17I", b, rec + AT_INVENTORY, *([0] * 17))
    struct.pack_into("<hh", b, rec + AT_CHAPTER, chapter, 0)
    struct.pack_into("<I", b, len(b) - 4, fnv1a(b[:-4]))
    open(reg[0], "wb").write(b)


def location_starts():
    src = open(os.path.join(ROOT, "engine/screen_picture_table.cpp")).read()
    table = src[src.index("LOCATION_STARTS"):]
    return {int(m[3]): (int(m[1]), int(m[2]))
            for m in re.finditer(r"\{(-?\d+),\s*(-?\d+)\},\s*//\s*(\d+)", table[:table.index("};")])}


def screen_files():
    src = open(os.path.join(ROOT, "content/gen/screen_files.cpp")).read()
    pat = re.compile(r'\{"(\w+)\.bmp",\s*(\d+),\s*(\w+),\s*(\d+),\s*(\d+),\s*(-?\d+),\s*(-?\d+)')
    return [dict(name=m[1], screen=int(m[2]), kind=m[3], w=int(m[4]), h=int(m[5]), x=int(m[6]), y=int(m[7]))
            for m in pat.finditer(src)]


def montage(files, labels, out, tile):
    cmd = ["montage"]
    for f, label in zip(files, labels):
        cmd += ["-label", label, f]
    cmd += ["-tile", tile, "-geometry", "+6+6", "-background", "#202020", "-fill", "#e0e0e0",
            "-pointsize", "12"]
    if os.path.exists(FONT):
        cmd += ["-font", FONT]
    cmd.append(out)
    subprocess.run(cmd, check=True)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--build", default=os.path.join(ROOT, "build"))
    ap.add_argument("--out", default=None, help="default: <build>/contact_sheets")
    ap.add_argument("--jobs", type=int, default=4)
    ap.add_argument("--layouts", default=",".join(LAYOUTS))
    a = ap.parse_args()
    a.out = a.out or os.path.join(a.build, "contact_sheets")
    exe = os.path.join(a.build, "bin", "tarnhold")
    pictures = os.path.join(a.build, "bin")
    if not os.path.exists(exe):
        sys.exit(f"no game at {exe}: build it first")
    for tool in ("montage", "convert"):
        if not shutil.which(tool):
            sys.exit(f"{tool} (ImageMagick) is needed")
    layouts = a.layouts.split(",")
    os.makedirs(a.out, exist_ok=True)
    work = tempfile.mkdtemp(prefix="tarnhold-sheets-")
    try:
        # a new game into the prison cell, saved through the abort question
        saved = os.path.join(work, "saved")
        os.makedirs(saved)
        closes = "key Enter\nwait 300\n" * 17
        run_game(exe, saved, "240x320", "key 1\nwait 40\nkey Enter\nwait 300\n" + closes +
                 "tap 41 306\nwait 300\nkey Enter\nwait 300\n", work)
        starts = location_starts()

        def shoot(layout, screen):
            folder = os.path.join(work, f"{layout}_{screen}")
            shutil.copytree(saved, os.path.join(folder, "data"))
            x, y = starts[screen]
            move_saved_game(os.path.join(folder, "data"), screen, x, y,
                            CHAPTER_PRISON if screen <= 16 else CHAPTER_LATER)
            png = os.path.join(folder, "shot.png")
            run_game(exe, os.path.join(folder, "data"), layout, f"wait 1500\nshot {png}\n", folder)
            return png

        def menu(layout):
            folder = os.path.join(work, f"{layout}_menu")
            os.makedirs(os.path.join(folder, "data"))
            first, second = os.path.join(folder, "language.png"), os.path.join(folder, "menu.png")
            run_game(exe, os.path.join(folder, "data"), layout,
                     f"wait 500\nshot {first}\nkey 1\nwait 500\nshot {second}\n", folder)
            return [first, second]

        with concurrent.futures.ThreadPoolExecutor(a.jobs) as pool:
            jobs = {(l, s): pool.submit(shoot, l, s) for l in layouts for s in range(10, 43)}
            menus = {l: pool.submit(menu, l) for l in layouts}
            for layout in layouts:
                shots = [jobs[(layout, s)].result() for s in range(10, 43)]
                out = os.path.join(a.out, f"locations_{layout}.png")
                montage(shots, [f"{s}" for s in range(10, 43)], out, "6x")
                print(out)
                out = os.path.join(a.out, f"menu_{layout}.png")
                montage(menus[layout].result(), ["language", "main menu"], out, "2x")
                print(out)

        # the story pictures from their files, placed as the game draws them
        files = screen_files()
        stories, labels = [], []
        for screen in sorted({f["screen"] for f in files if f["kind"].startswith("FILE_STORY")}):
            for with_marks in ([False, True] if screen == 7 else [False]):
                cmd = ["convert", "-size", "240x140", "xc:black"]
                for f in files:
                    if f["screen"] != screen or (f["kind"] == "FILE_STORY_MARK" and not with_marks):
                        continue
                    cmd += [os.path.join(pictures, f["name"] + ".bmp"), "-geometry", f"+{f['x']}+{f['y']}",
                            "-composite"]
                png = os.path.join(work, f"story{screen}{'m' if with_marks else ''}.png")
                subprocess.run(cmd + [png], check=True)
                stories.append(png)
                labels.append(f"{screen}" + (" (crystals set)" if with_marks else ""))
        out = os.path.join(a.out, "stories.png")
        montage(stories, labels, out, "4x")
        print(out)
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
