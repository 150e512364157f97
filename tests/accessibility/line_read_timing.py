# SPDX-License-Identifier: GPL-3.0-or-later
"""How soon a line read is heard: opens a 50 x 50 puzzle under Orca, reads rows, columns and
diagonals of 50 letters, and prints for each read the time from Orca receiving the key to Orca
speaking the letters, taken from Orca's own log. A measurement, not a test: it fails only when a read
is not heard at all.
Usage: desktop_session.sh PROGRAM SOURCE_DIR line_read_timing.py orca"""
import re
import sys
from datetime import datetime

from orca_check import ORCA_LOG, SPEECH, orca, step
from session import keys, log, run, type_text

STAMP = re.compile(r"^(\d\d:\d\d:\d\d\.\d+) - ")
KEY = re.compile(r"^vvvvv PROCESS ATSPI_KEY_PRESSED_EVENT: '(\w+)'")
READ_KEYS = {"Right", "Left", "Up", "Down", "Home", "End", "Page_Up", "Page_Down"}


def read_latencies(path=ORCA_LOG):
    """(key, seconds, letters heard) for each line read in an Orca log: from the first log line after
    Orca takes the key to the speech of the letters."""
    found = []
    pending = None  # [key, time Orca took it, shifted]
    shifted = False
    for line in open(path, errors="replace"):
        key = KEY.match(line)
        if key:
            name = key.group(1)
            if name.startswith("Shift"):
                shifted = True
            elif shifted and name in READ_KEYS:
                pending = [name, None]
            continue
        if "ATSPI_KEY_RELEASED_EVENT: 'Shift" in line:
            shifted = False
        stamp = STAMP.match(line)
        if not stamp or pending is None:
            continue
        when = datetime.strptime(stamp.group(1), "%H:%M:%S.%f")
        if pending[1] is None:
            pending[1] = when
        speech = SPEECH.match(line)
        if speech and not speech.group(2).endswith(" "):  # key echoes end in a blank
            letters = len(speech.group(2).split(", "))
            found.append((pending[0], (when - pending[1]).total_seconds(), letters))
            pending = None
    return found


def report(latencies):
    for key, seconds, letters in latencies:
        log(f"read shift+{key}: {letters} letters heard {seconds * 1000:.0f} ms after the key")
    if latencies:
        times = sorted(seconds for _, seconds, _ in latencies)
        log(f"line reads: {len(times)}, median {times[len(times) // 2] * 1000:.0f} ms, "
            f"slowest {times[-1] * 1000:.0f} ms")


def session():
    orca.expect(0, r"^Play a Puzzle\.?$", "the main menu")
    step(["Return"], r" - \d+ words\.?$", "the chooser")
    step(["Return"], r"^Rows of letters \(20\)", "the options dialog")
    # Alt+R asks for the rows; Alt+C (shared with Cancel) goes to Columns, Space asks.
    for names, title in ((["alt+r"], "Rows"), (["alt+c", "space"], "Columns")):
        step(names, r"^20 selected\.?$", f"the {title} box")
        type_text("50")
        step(["Return"], r"push button", f"{title} set to 50")
    step(["alt+o"], r", row 1, column 1\.?$", "the board opens")
    # From each end of the long diagonal, the three lines of 50 letters that leave it; then one read
    # again, which is said again.
    for names in (["shift+Right"], ["shift+Down"], ["shift+Next"], ["ctrl+End"], ["shift+Left"], ["shift+Up"],
                  ["shift+Home"], ["ctrl+Home"], ["shift+Next"]):
        step(names, r"(, \w+){2,}|row \d+, column \d+", "+".join(names))
    report(read_latencies())
    step(["Escape"], r"^Yes push button", "the exit question")
    step(["Return"], r"^Play a Puzzle\.?$", "the main menu")
    keys("Escape")


def main():
    orca.start()
    try:
        return run("line read timing", session)
    finally:
        orca.stop()


if __name__ == "__main__":
    sys.exit(main())
