# SPDX-License-Identifier: GPL-3.0-or-later
"""The installed game met by a player with an empty home: it runs where it was installed, keeps the
player's lists in the player's data folder and writes nothing where it is installed.
"""
import os
import re
import subprocess
import sys

from blind_player_check import expect_focus, expect_message
from session import GAME_DIR, check, keys, log, run, type_text

PLAYER_FOLDER = os.path.join(os.environ.get("XDG_DATA_HOME") or os.path.expanduser("~/.local/share"), "lexomir")
STOCK_FOLDER = os.path.normpath(os.path.join(GAME_DIR, "..", "share", "lexomir"))
DESKTOP_ENTRY = os.path.normpath(os.path.join(GAME_DIR, "..", "share", "applications", "org.lexomir.lexomir.desktop"))


def check_window_tied_to_entry():
    """The desktop finds the menu entry of the window by its WM_CLASS, and shows its icon."""
    entry = open(DESKTOP_ENTRY, encoding="utf-8").read()
    wanted = re.search(r"^StartupWMClass=(.*)$", entry, re.M)
    if not check(wanted is not None, "the menu entry has no StartupWMClass"):
        return
    found = subprocess.run(["xdotool", "search", "--name", "^Lexomir - Select Option$"],
                           capture_output=True, text=True).stdout.split()
    if not check(found, "no X window is named Lexomir - Select Option"):
        return
    shown = subprocess.run(["xprop", "-id", found[0], "WM_CLASS", "_NET_WM_ICON"],
                           capture_output=True, text=True).stdout
    classes = re.search(r'WM_CLASS\(STRING\) = "([^"]*)", "([^"]*)"', shown)
    check(classes is not None and classes.group(2) == wanted.group(1),
          f"the window's WM_CLASS is not {wanted.group(1)}: {shown.splitlines()[:1]}")
    check("Icon (" in shown, "the window has no icon (_NET_WM_ICON)")
    log(f"ok   WM_CLASS {classes.group(2) if classes else None}, with its icon")


def run_session():
    expect_focus("Lexomir - Select Option", "Play a Puzzle")
    check_window_tied_to_entry()
    keys("Down", "Down", "Down", "Return")
    expect_message("You have a total of 5 word lists.")
    keys("Return")
    expect_focus("Lexomir - Select Option", "Count Word Lists")
    check(sorted(name for name in os.listdir(PLAYER_FOLDER) if name.endswith(".wds"))
          == sorted(name for name in os.listdir(STOCK_FOLDER) if name.endswith(".wds")),
          "the player's folder does not hold the stock lists")
    check(os.path.exists(os.path.join(PLAYER_FOLDER, "a.wav")), "the player's folder has no letter sounds")

    # A list made in the game lands in the player's folder, and the chooser lists it from there.
    keys("Up", "Up", "Return")
    expect_focus("Lexomir - Enter Words")
    type_text("owl")
    keys("Return")
    keys("alt+s")
    expect_message("Please enter a name for this word list, using only letters, numbers, and spaces", "Save")
    type_text("night")
    keys("Return")
    expect_message("Your word list has been saved")
    keys("Return")
    expect_focus("Lexomir - Select Option", "Create Word List")
    made = os.path.join(PLAYER_FOLDER, "night.wds")
    if check(os.path.exists(made), f"night.wds is not in {PLAYER_FOLDER}"):
        check(open(made, "rb").read() == b"owl\r\n", "night.wds does not hold owl")
        log(f"ok   night.wds in {PLAYER_FOLDER}")
    keys("Down", "Return")
    expect_focus("Lexomir - Select Word List", "animals - 15 words")
    keys("Down", "Down", "Down")
    expect_focus("Lexomir - Select Word List", "night - 1 words")
    keys("Escape")
    expect_focus("Lexomir - Select Option", "Edit Existing Word List")
    keys("Escape")


if __name__ == "__main__":
    sys.exit(run("install check", run_session))
