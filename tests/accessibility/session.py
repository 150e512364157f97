# SPDX-License-Identifier: GPL-3.0-or-later
"""What the checks of a whole game session share: the game in its own folder, key presses, and
the game's windows read through the accessibility bus, each wait bounded by a deadline."""
import os
import subprocess
import time

import pyatspi

GAME_DIR = os.environ["LEXOMIR_GAME_DIR"]
WORK_DIR = os.environ["LEXOMIR_WORK_DIR"]
TIMEOUT = 30.0  # a loaded machine can take its time; a step that takes longer has failed
failures = []


class Failed(Exception):
    pass


def log(text):
    print(text, flush=True)


def fail(what):
    failures.append(what)
    log(f"FAIL {what}")
    raise Failed(what)


def check(condition, what):
    """Records a failure that does not stop the session."""
    if not condition:
        failures.append(what)
        log(f"FAIL {what}")
    return condition


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and (app.name or "").lower() == "lexomir":
            return app
    return None


def walk(acc):
    yield acc
    try:
        count = acc.childCount
    except Exception:
        return
    for i in range(count):
        try:
            child = acc.getChildAtIndex(i)
        except Exception:
            continue
        if child is not None:
            yield from walk(child)


def has_state(acc, state):
    try:
        return state in acc.getState().getStates()
    except Exception:
        return False


def windows():
    app = application()
    if app is None:
        return []
    result = []
    for i in range(app.childCount):
        window = app.getChildAtIndex(i)
        if window is not None and has_state(window, pyatspi.STATE_SHOWING):
            result.append(window)
    return result


def focused():
    """The deepest object that has the keyboard focus, and the active window holding it."""
    shown = windows()
    shown.sort(key=lambda window: not has_state(window, pyatspi.STATE_ACTIVE))
    for window in shown:
        best = None
        for acc in walk(window):
            if has_state(acc, pyatspi.STATE_FOCUSED):
                best = acc
        if best is not None:
            return window, best
    return None, None


def texts(window):
    found = []
    for acc in walk(window):
        for text in (acc.name, acc.description):
            if text:
                found.append(text)
    return found


def wait_for(what, condition, timeout=TIMEOUT, detail=None):
    """The condition's first true value, or a failure once the deadline has passed."""
    deadline = time.time() + timeout
    while time.time() < deadline:
        try:
            value = condition()
            if value:
                return value
        except Exception:  # objects vanish while windows close
            pass
        time.sleep(0.05)
    if callable(detail):
        detail = detail()  # what was there at the deadline
    if detail is None:
        window, acc = focused()
        detail = f"focus in {window.name if window else None!r} on {acc.name if acc else None!r}"
    fail(f"{what}: not seen within {timeout:.0f} s ({detail})")


def cell_position(name):
    """(row, column) from a cell's spoken text such as "h, row 2, column 3" or "h, row 2, column 3,
    found"."""
    parts = [part.strip() for part in name.split(",")]
    row = next(int(part.split()[-1]) for part in parts if part.startswith("row "))
    col = next(int(part.split()[-1]) for part in parts if part.startswith("column "))
    return row, col


def read_grid(table_acc):
    table = table_acc.queryTable()
    grid = {}
    for r in range(table.nRows):
        for c in range(table.nColumns):
            cell = table.getAccessibleAt(r, c)
            if cell is not None and "row" in (cell.name or ""):
                row, col = cell_position(cell.name)
                grid[(row, col)] = cell.name.split(",")[0].strip()
    return grid


def locate(grid, word):
    directions = [(0, 1), (1, 0), (1, 1), (1, -1), (0, -1), (-1, 0), (-1, -1), (-1, 1)]
    for (row, col) in sorted(grid):
        for dr, dc in directions:
            cells = [(row + k * dr, col + k * dc) for k in range(len(word))]
            if all(grid.get(cell) == letter for cell, letter in zip(cells, word)):
                return cells[0], cells[-1]
    return None


def arrows_to(row, col, target):
    """The arrow keys that walk the cursor from (row, col) to the target, rows first: each as the key
    and the cell it reaches."""
    while (row, col) != target:
        if row != target[0]:
            key, row = ("Down", row + 1) if row < target[0] else ("Up", row - 1)
        else:
            key, col = ("Right", col + 1) if col < target[1] else ("Left", col - 1)
        yield key, row, col


def keys(*names):
    for name in names:
        subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "60", text], check=True)


def start_game(options=()):
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
    # What the game prints (such as the lack of a sound device) goes to a file of the session.
    output = open(os.path.join(WORK_DIR, "game.out"), "w")
    return subprocess.Popen([os.path.join(GAME_DIR, "lexomir"), *options], cwd=WORK_DIR, env=env, stdout=output,
                            stderr=subprocess.STDOUT)


def run(name, session, options=()):
    """Plays the session against a freshly started game (with these command-line options); the exit
    status for the test."""
    game = start_game(options)
    try:
        try:
            session()
        except Failed:
            pass
        try:
            game.wait(timeout=TIMEOUT)
        except subprocess.TimeoutExpired:
            check(False, "the game did not end after Escape in the main menu")
    finally:
        if game.poll() is None:
            game.kill()
    if failures:
        log(f"{name}: {len(failures)} failed")
        return 1
    log(f"{name}: all steps passed")
    return 0
