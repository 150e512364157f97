# SPDX-License-Identifier: GPL-3.0-or-later
"""What a player hears: the game under the Orca screen reader at its default settings.

Orca runs with an empty settings folder and no sound device, and writes every utterance it would
speak to its debug log. Each step presses keys, waits (with a deadline) for the utterance the
player should hear, then waits until Orca's log says it is done with the key (it has handled the
key's release and every event it took up since, and nothing new came for a moment) and checks
everything it said meanwhile: one cell per cursor move, never a whole row or a header, every
message once.
"""
import os
import re
import shutil
import subprocess
import sys
import threading
import time

import pyatspi

from session import (WORK_DIR, TIMEOUT, arrows_to, check, fail, focused, keys, locate, log, read_grid, run,
                     type_text, walk, wait_for)

HERE = os.path.dirname(os.path.abspath(__file__))
ORCA_LOG = os.path.join(WORK_DIR, "orca.log")
SPEECH = re.compile(r"^(\d\d:\d\d:\d\d\.\d+) - SPEECH OUTPUT: '(.*)'\s*(\{.*\})?$")
BRAILLE = re.compile(r"^(\d\d:\d\d:\d\d\.\d+) - BRAILLE LINE:  '(.*)'\s*$")
# A cell as it is spoken: letter and place, and whether it belongs to a word found or is marked.
STATE = r"(?:, found)?(?:, marked)?"
CELL = re.compile(rf"^(.*), row (\d+), column (\d+)({STATE})\.?$")
ROWS, COLS = 20, 20
# Orca marks the start and the end of its handling of every key and every event in its log.
HANDLING_STARTS = "vvvvv PROCESS "
HANDLING_ENDS = "^^^^^ PROCESS "
KEY_PRESS_HANDLED = "^^^^^ PROCESS ATSPI_KEY_PRESSED_EVENT"
# How long Orca's log must stay still, with nothing in hand, for the game to have sent all it will
# about a key: the game answers a key within some tens of milliseconds.
QUIET = 0.15


class Orca:
    """The utterances Orca logs, read as it writes them."""

    def __init__(self):
        self.spoken = []  # (time, text), key echoes left out
        self.echoes = []  # (time, key name) of the keys Orca heard
        self.braille = []  # what the braille display shows, line by line
        self._partial = ""
        self.lines = 0
        self._chunks = []
        self._lock = threading.Lock()
        self._last_growth = time.time()
        self.in_hand = 0  # keys and events Orca has begun to handle and not yet finished
        self.key_presses = 0  # key presses Orca has handled

    def start(self, speech=False):
        """Starts Orca; with speech, it also speaks through the speech service (which it starts)."""
        prefs = os.path.join(WORK_DIR, "orca-settings")
        os.makedirs(prefs)
        # Orca writes its log through a buffer, flushed only when full; to a terminal it writes
        # each line at once. So the log goes to a pseudo-terminal, copied from here to a file.
        master, self._terminal = os.openpty()
        threading.Thread(target=self._copy, args=(master,), daemon=True).start()
        output = open(os.path.join(WORK_DIR, "orca.out"), "w")
        self.process = subprocess.Popen(
            [sys.executable, os.path.join(HERE, "private_orca.py"), "-u", prefs, "--debug-file", os.ttyname(self._terminal)]
            + ([] if speech else ["-d", "speech"]),
            stdout=output, stderr=subprocess.STDOUT, cwd=WORK_DIR)
        deadline = time.time() + 60
        while time.time() < deadline:
            if self.process.poll() is not None:
                tail = open(os.path.join(WORK_DIR, "orca.out")).read()[-2000:]
                fail(f"Orca could not start: it ended with status {self.process.returncode}: {tail}")
            self.read()
            if self._started:
                log("ok   Orca started")
                return
            time.sleep(0.1)
        fail("Orca could not start: no 'Startup complete' in its log within 60 s")

    _started = False

    def _copy(self, master):
        with open(ORCA_LOG, "wb") as copy:
            while True:
                try:
                    data = os.read(master, 65536)
                except OSError:
                    return
                if not data:
                    return
                copy.write(data)
                copy.flush()
                with self._lock:
                    self._chunks.append(data)

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()

    def read(self):
        with self._lock:
            chunks, self._chunks = self._chunks, []
        if not chunks:
            return
        self._last_growth = time.time()
        text = b"".join(chunks).decode(errors="replace").replace("\r", "")
        lines = (self._partial + text).split("\n")
        self._partial = lines.pop()
        self.lines += len(lines)
        for line in lines:
            if "Startup complete" in line:
                self._started = True
            if line.startswith(HANDLING_STARTS):
                self.in_hand += 1
            elif line.startswith(HANDLING_ENDS):
                self.in_hand = max(0, self.in_hand - 1)
                if line.startswith(KEY_PRESS_HANDLED):
                    self.key_presses += 1
            shown = BRAILLE.match(line)
            if shown:
                self.braille.append(shown.group(2))
            match = SPEECH.match(line)
            # Orca echoes each key by its name, ending in a blank; that is not the game speaking.
            if match and match.group(2).endswith(" "):
                self.echoes.append((match.group(1), match.group(2).strip()))
            elif match:
                self.spoken.append((match.group(1), match.group(2)))

    def mark(self):
        self.read()
        return len(self.spoken)

    def braille_mark(self):
        self.read()
        return len(self.braille)

    def shown(self, since):
        self.read()
        return self.braille[since:]

    def expect(self, since, pattern, what):
        """Waits for an utterance after the mark that matches; everything said since the mark."""
        regex = re.compile(pattern)

        def heard():
            self.read()
            return any(regex.search(text) for _, text in self.spoken[since:])

        wait_for(what, heard, detail=lambda: f"heard {self.texts(since)}")
        self.settle()
        return self.texts(since)

    def settle(self):
        """Waits until Orca has said all it will about the last key: it has handled the key pressed
        last, holds nothing in hand, and its log has stayed still for a moment. (A key it never
        logs, such as one a closing window swallows, is given up on after a second.)"""
        deadline = time.time() + 5 + self._keys_expected
        while time.time() < deadline:
            self.read()
            now = time.time()
            key_handled = (self.key_presses >= self._presses_before_keys + self._keys_expected
                           or now - self._keys_at > 1 + 0.5 * (self._keys_expected - 1))
            if key_handled and self.in_hand == 0 and now - self._last_growth > QUIET:
                return
            time.sleep(0.02)

    _presses_before_keys = -1  # the key presses handled when the last keys were pressed
    _keys_expected = 1  # how many of them settle() waits for Orca to handle
    _keys_at = 0.0

    def keys_pressed(self, count=1):
        """Notes that count keys are about to be pressed: settle() then waits for Orca to handle
        them all, as a box a typed name's Enter opens is read only by an Orca that has caught up."""
        self.read()
        self._presses_before_keys = self.key_presses
        self._keys_expected = count
        self._keys_at = time.time()

    def clicked(self):
        """Notes that the mouse is about to click: settle() then waits for no key."""
        self._presses_before_keys = -1
        self._keys_expected = 1

    def texts(self, since):
        self.read()
        return [text for _, text in self.spoken[since:]]


orca = Orca()
grid = {}


def press(*names):
    mark = orca.mark()
    orca.keys_pressed()
    keys(*names)
    return mark


def step(names, pattern, what):
    """Presses the keys and waits to hear the pattern; what was said meanwhile."""
    heard = orca.expect(press(*names), pattern, what)
    log(f"ok   {what}: {heard}")
    return heard


def typed(text):
    """Text typed as a player types it, hearing each key echoed before going on. Keys typed faster
    than Orca keeps up reach the game first: a box the game opens on the Enter that follows is
    then the active window by the time Orca looks, and Orca takes it as known without reading it."""
    orca.keys_pressed(len(text))
    type_text(text)
    orca.settle()


def once(heard, text, what):
    check(sum(text in utterance for utterance in heard) == 1, f"{what}: {text!r} not said exactly once: {heard}")


def input_box(heard, title, prompt, value, what):
    """An input box is heard once, in order: its title, its prompt, the field with its value."""
    once(heard, f"{title} dialog", what)
    once(heard, prompt, what)
    values = [text for text in heard if re.fullmatch(rf"{re.escape(value)}( selected)?\.?", text)]
    check(values == [f"{value} selected."], f"{what}: the value {value!r} not heard once, selected: {heard}")
    if len(values) == 1:
        order = [next(i for i, text in enumerate(heard) if part in text)
                 for part in (f"{title} dialog", prompt, values[0])]
        check(order == sorted(order), f"{what}: not heard as title, prompt, value: {heard}")


def cells_in(heard):
    return [CELL.match(text) for text in heard if CELL.match(text)]


def move(names, row, col, what=None):
    """A move of the cursor: exactly one utterance, the cell reached, as its letter and place."""
    what = what or f"{'+'.join(names)} to row {row}, column {col}"
    heard = step(names, rf"^.*, row {row}, column {col}{STATE}\.?$", what)
    cells = cells_in(heard)
    check(len(cells) == 1, f"{what}: one cell expected, heard {heard}")
    check(not any("header" in text for text in heard), f"{what}: a header was read: {heard}")
    letter = cells[0].group(1) if cells else None
    if grid:
        check(letter == grid.get((row, col)), f"{what}: heard {letter!r}, the grid holds {grid.get((row, col))!r}")
    return heard


def quiet(names, what):
    """Keys after which the player hears no cell and no message."""
    before = orca.lines
    mark = press(*names)
    # Orca logs every key it hears; once it has, it has had its turn to speak.
    wait_for(f"Orca to hear {'+'.join(names)}", lambda: orca.read() or orca.lines > before)
    orca.settle()
    heard = orca.texts(mark)
    check(not cells_in(heard) and not any("alert" in text for text in heard), f"{what}: heard {heard}")
    log(f"ok   {what}: {heard}")


def the_grid():
    _, table = focused()
    while table is not None and table.getRoleName() != "table":
        table = table.parent
    if table is None:
        fail("the board's grid is not in focus")
    return table


def the_editor():
    step(["Down", "Return"], r"^Word text", "the editor opens on the word box")
    typed("owl")
    step(["Return"], r"^owl added\.?$", "Add tells the word added")
    typed("bat")
    step(["Return"], r"^bat added\.?$", "a second word added")
    step(["alt+r"], r"^bat removed, owl selected\.?$", "Remove tells the entry now selected")
    step(["Tab", "Tab", "Tab"], r"^owl\.?$", "the list of words")
    step(["Delete"], r"^owl removed, the list is empty\.?$", "Delete in the list empties it")
    step(["Escape"], r"^Create Word List\.?$", "back in the main menu")


def the_options():
    step(["Up", "Return"], r"^animals - 15 words\.?$", "the chooser on its first list")
    step(["Return"], r"^Rows of letters \(20\)\.\.\. push button", "the options dialog on Rows")
    # Columns and Cancel share C, Horizontal and Hide share H: each press goes on to the next.
    step(["alt+c"], r"^Columns of letters \(20\)\.\.\. push button", "Alt+C from Rows reaches Columns")
    step(["alt+c"], r"^Cancel push button", "Alt+C again reaches Cancel")
    step(["alt+h"], r"^Horizontal Words check box checked", "Alt+H from Cancel reaches Horizontal Words")
    step(["alt+h"], r"^Hide Words check box not checked", "Alt+H again reaches Hide Words")
    step(["alt+c"], r"^Cancel push button", "Alt+C from Hide Words reaches Cancel")
    step(["alt+c"], r"^Columns of letters \(20\)\.\.\. push button", "Alt+C from Cancel comes round to Columns")
    prompt = ("How many columns of letters would you like in the puzzle? The default is 20, minimum is 5, "
              "and maximum is 50")
    heard = step(["space"], r"^20 selected\.?$", "Space on Columns asks for the number")
    input_box(heard, "Columns", prompt, "20", "the columns box")
    step(["Return"], r"^Columns of letters \(20\)\.\.\. push button", "back on Columns after the box")
    prompt = ("How many rows of letters would you like in the puzzle? The default is 20, minimum is 5, "
              "and maximum is 50")
    heard = step(["alt+r"], r"^20 selected\.?$", "Alt+R asks for the rows")
    input_box(heard, "Rows", prompt, "20", "the rows box")
    # A number out of range brings the box back, its reason heard first.
    typed("60")
    heard = step(["Return"], r"^20 selected\.?$", "60 in the rows box asks again")
    input_box(heard, "Rows", "Rows must be 5 to 50. " + prompt, "20", "the rows box asked again")
    # Escape leaves the box and keeps the number: the focus is on the button, with its value.
    step(["Escape"], r"^Rows of letters \(20\)\.\.\. push button", "Escape leaves the rows box, back on Rows")
    the_confirmed_value()


def the_confirmed_value():
    """A number typed into a box is heard on its button as the dialog comes back."""
    prompt = ("How many minutes would you like to have to complete the puzzle? The default is 0, meaning "
              "that you have as much time as you want. The minimum you can set is 1, and maximum is 60.")
    heard = step(["alt+t"], r"^0 selected\.?$", "Alt+T asks for the time limit")
    input_box(heard, "Time Limit", prompt, "0", "the time limit box")
    typed("30")
    step(["Return"], r"^Time Limit \(30\)\.\.\. push button", "the new time limit heard on its button")


def the_random_list():
    """The list the random entry picks is named as the options dialog opens."""
    step(["Up", "Return"], r"^animals - 15 words\.?$", "the chooser on its first list")
    step(["End"], r"^Choose random list\.?$", "the random entry")
    heard = step(["Return"], r"random list \w+", "the random list named in the options dialog")
    check(any(re.search(r"Lexomir - Set Options - random list \w+", text) for text in heard),
          f"the options dialog's title does not name the list: {heard}")
    step(["Escape"], r"^Play a Puzzle\.?$", "back in the main menu after the random list")


def the_board():
    heard = step(["alt+o"], r"^.*, row 1, column 1\.?$", "the board opens on its first cell")
    check(any(f"table with {ROWS} rows {COLS} columns" in text for text in heard),
          f"the board's size is not the puzzle's: {heard}")
    grid.update(read_grid(the_grid()))
    check(len(grid) == ROWS * COLS, f"the grid shows {len(grid)} letters, not {ROWS} x {COLS}")
    move(["Right"], 1, 2)
    move(["Down"], 2, 2)
    move(["Left"], 2, 1)
    move(["Up"], 1, 1)
    quiet(["Up"], "Up on the first row stays silent")
    move(["End"], 1, COLS)
    move(["Home"], 1, 1)
    move(["ctrl+End"], ROWS, COLS)
    move(["ctrl+Home"], 1, 1)
    heard = step(["Page_Down"], r", row \d+, column 1\.?$", "Page Down")
    check(len(cells_in(heard)) == 1 and int(cells_in(heard)[0].group(2)) > 1, f"Page Down: heard {heard}")
    move(["Page_Up"], 1, 1)

    # A click on a cell moves the cursor there too. Orca itself stays silent about a click when the
    # focus has moved by the time it looks at what was clicked (it takes the mouse user to see
    # it), so what is asked here is that the cursor moved and nothing wrong was said.
    table = the_grid()
    x, y, w, h = table.queryTable().getAccessibleAt(2, 3).queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    mark = orca.mark()
    orca.clicked()
    subprocess.run(["xdotool", "mousemove", str(x + w // 2), str(y + h // 2), "click", "1"], check=True)
    wait_for("the cursor on row 3, column 4 after a click", lambda: focused_cell_position() == (3, 4))
    orca.settle()
    heard = orca.texts(mark)
    cells = [(int(c.group(2)), int(c.group(3))) for c in cells_in(heard)]
    check(cells in ([], [(3, 4)]), f"the click: heard {heard}")
    log(f"ok   a click on row 3, column 4: {heard}")

    the_puzzle_menu(3, 4)
    marks_told()


def the_puzzle_menu(row, col):
    """Alt+P opens the Puzzle menu on its first item, heard; Escape gives the board back with its
    cell, and the arrows go on from there."""
    for _ in range(3):  # the Alt of the shortcut reaches the game late: it must not close the menu
        step(["alt+p"], r"^Words To Find\.?$", "Alt+P opens the Puzzle menu on its first item")
        step(["Down"], r"^Time Remaining", "Down in the Puzzle menu")
        heard = move(["Escape"], row, col, "Escape closes the Puzzle menu")
        cell_heard(heard, row, col, "back on the board after the Puzzle menu")
    move(["Right"], row, col + 1)
    move(["Left"], row, col)


def on_braille(since, text, what):
    shown = orca.shown(since)
    check(any(text in line for line in shown), f"{what}: {text!r} not on the braille display: {shown}")


def cell_heard(heard, row, col, what):
    """Back on the board, the cell is the one cell heard, and heard last: Orca first names the
    window it activates and the table the focus enters from another window. No news of before is
    read again."""
    cells = cells_in(heard)
    check(len(cells) == 1 and (int(cells[0].group(2)), int(cells[0].group(3))) == (row, col)
          and CELL.match(heard[-1]), f"{what}: the cell not heard last: {heard}")
    check(not any("No word found" in text or "marked" in text for text in heard), f"{what}: old news: {heard}")


def marks_told():
    """A first mark and a miss are told in words beside their sounds, in speech and in braille."""
    braille = orca.braille_mark()
    heard = step(["space"], r"row 3, column 4, marked\.?$", "a first mark")
    check(not any("alert" in text for text in heard), f"a first mark: heard {heard}")
    on_braille(braille, "row 3, column 4, marked", "a first mark")
    move(["Right"], 3, 5)
    braille = orca.braille_mark()
    heard = step(["space"], r"No word found there", "a miss")
    check(not cells_in(heard) and not any("alert" in text for text in heard), f"a miss: heard {heard}")
    on_braille(braille, "No word found there.", "a miss")


def walk_to(row, col, target):
    """Walks the cursor to the target with the arrow keys, hearing each cell on the way."""
    for key, row, col in arrows_to(row, col, target):
        move([key], row, col)
    return target


def the_words_list_and_a_find():
    heard = step(["ctrl+w"], r"^List with 15 items", "the words to find")
    words = [acc.name for acc in walk(focused()[0]) if acc.getRoleName() == "list item"]
    check(len(words) == 15 and words[0] in heard[-1], f"the words list: heard {heard}, shows {words}")
    heard = move(["Escape"], 3, 5, "back on the board after the list")
    cell_heard(heard, 3, 5, "back on the board after the list")

    word = words[-1]
    ends = locate(grid, word)
    if ends is None:
        fail(f"{word!r} is not in the grid read through the screen reader")
    position = walk_to(3, 5, ends[0])
    step(["space"], rf"row {ends[0][0]}, column {ends[0][1]}, marked\.?$", "the first letter marked")
    walk_to(*position, ends[1])
    braille = orca.braille_mark()
    heard = step(["space"], r"^OK push button", "the found message")
    message = f"Correct! You found the word {word}!"
    once(heard, message, "the found message")
    on_braille(braille, message, "the found message")
    (r1, c1), (r2, c2) = ends
    length = max(abs(r2 - r1), abs(c2 - c1))
    dr, dc = (r2 > r1) - (r2 < r1), (c2 > c1) - (c2 < c1)
    found_cells.extend((r1 + k * dr, c1 + k * dc) for k in range(length + 1))
    braille = orca.braille_mark()
    heard = move(["Return"], *ends[1], "back on the board after the message")
    cell_heard(heard, *ends[1], "back on the board after the message")
    once(heard, "14 words left", "the words left after a find")
    found = rf", row {ends[1][0]}, column {ends[1][1]}, found"
    check(re.search(found, heard[-1] if heard else ""), f"the last letter of the word not read as found: {heard}")
    on_braille(braille, found, "the found cell")


def line_letters(row, col, dr, dc):
    letters = []
    while (row, col) in grid:
        letters.append(grid[(row, col)])
        row, col = row + dr, col + dc
    return letters


def next_holding(row, col, letter):
    """The next cell in reading order after (row, col), coming round, whose letter is this one."""
    order = sorted(grid)
    start = order.index((row, col))
    for k in range(1, len(order) + 1):
        cell = order[(start + k) % len(order)]
        if grid[cell].lower() == letter.lower():
            return cell
    return None


def the_line_reads_and_jumps():
    """From the last letter of the word just found: a row, a column and a diagonal read are heard as
    the grid's letters one by one, the found ones told as found, and the cursor stays; a typed letter
    is heard as the cell it jumps to, and one the grid lacks as a short text."""
    row, col = focused_cell_position()
    found = set(found_cells)
    for names, (dr, dc), what in ((["shift+Right"], (0, 1), "a row read"),
                                  (["shift+Up"], (-1, 0), "a column read"),
                                  (["shift+Next"], (1, 1), "a diagonal read"),
                                  (["shift+Home"], (-1, -1), "a diagonal read up-left")):
        cells = []
        r, c = row, col
        while (r, c) in grid:
            cells.append((r, c))
            r, c = r + dr, c + dc
        text = ", ".join(grid[cell] + (" found" if cell in found else "") for cell in cells)
        heard = step(names, rf"^{re.escape(text)}\.?$", what)
        check(not cells_in(heard), f"{what}: a cell was heard: {heard}")
    missing = [l for l in "abcdefghijklmnopqrstuvwxyz" if all(v.lower() != l for v in grid.values())]
    if missing:
        heard = step([missing[0]], rf"^No {missing[0]} in this puzzle\.?$", f"typing {missing[0]!r}, in no cell")
        check(not cells_in(heard), f"typing {missing[0]!r}: a cell was heard: {heard}")
    # The jumps start from the cell of the reads: the cursor stayed.
    letter = next(grid[cell] for cell in sorted(grid) if grid[cell].lower() != grid[(row, col)].lower())
    target = next_holding(row, col, letter)
    move([letter.lower()], *target, f"typing {letter!r} jumps to row {target[0]}, column {target[1]}")
    again = next_holding(*target, letter)
    move([letter.lower()], *again, f"typing {letter!r} again goes on to row {again[0]}, column {again[1]}")


found_cells = []

AROUND = [("up", -1, 0), ("up-right", -1, 1), ("right", 0, 1), ("down-right", 1, 1), ("down", 1, 0),
          ("down-left", 1, -1), ("left", 0, -1), ("up-left", -1, -1)]


def the_board_keys():
    """The board's own keys, each heard once: where the cursor is and how the game stands, the
    letters round the cursor, the same again, a diagonal move, a mark taken back and a go-to."""
    row, col = focused_cell_position()
    heard = step(["ctrl+i"], r"of 15 words found", "the status key")
    once(heard, f"row {row}, column {col}", "the status key")
    once(heard, "1 of 15 words found", "the status key")
    found = set(found_cells)
    text = ", ".join(f"{name} {grid[(row + dr, col + dc)]}" + (" found" if (row + dr, col + dc) in found else "")
                     for name, dr, dc in AROUND if (row + dr, col + dc) in grid)
    heard = step(["ctrl+n"], rf"^{re.escape(text)}\.?$", "the neighbours read")
    once(heard, text, "the neighbours read")
    heard = step(["ctrl+r"], rf"^{re.escape(text)}\.?$", "the repeat key says the read again")
    once(heard, text, "the repeat key")
    for key, dr, dc in (("ctrl+shift+Next", 1, 1), ("ctrl+shift+Prior", -1, 1), ("ctrl+shift+End", 1, -1), ("ctrl+shift+Home", -1, -1)):
        if (row + dr, col + dc) in grid:
            move([key], row + dr, col + dc, f"{key} moves along a diagonal")
            move([{"ctrl+shift+Next": "ctrl+shift+Home", "ctrl+shift+Home": "ctrl+shift+Next", "ctrl+shift+Prior": "ctrl+shift+End",
                   "ctrl+shift+End": "ctrl+shift+Prior"}[key]], row, col, "and back")
            break
    step(["space"], rf"row {row}, column {col}(?:, found)?, marked\.?$", "a first mark")
    heard = step(["BackSpace"], r"^Mark taken back\.?$", "Backspace takes the mark back")
    once(heard, "Mark taken back", "Backspace")
    heard = step(["ctrl+g"], rf"^{row}, {col} selected\.?$", "the go-to box")
    once(heard, "Which cell?", "the go-to box")
    typed("2, 3")
    move(["Return"], 2, 3, "the go-to box moves the cursor")
    heard = step(["ctrl+equal"], r"^Letters 125%\.?$", "larger letters say their size")
    once(heard, "Letters 125%", "larger letters")
    heard = step(["ctrl+0"], r"^Letters at their normal size\.?$", "the normal size says so")
    once(heard, "Letters at their normal size", "the normal size")


def the_output_commands():
    """Save and braille, each left in its dialog: the board comes back telling its cell."""
    row, col = focused_cell_position()
    echoes, mark = len(orca.echoes), orca.mark()
    heard = step(["ctrl+s"], r"^File name: text", "the save dialog on its file name")
    log(f"info the save dialog: {speech_delays(echoes, mark, 'control')}")
    check(any(re.search(r"Saving in the folder .*home", text) for text in heard),
          f"the save dialog does not say its folder: {heard}")
    typed("..")
    heard = step(["Return"], r"Now in the folder ", "the name of a folder and Enter go into it")
    check(not any(re.search(r"Now in the folder .*home", text) for text in heard), f"the folder entered: {heard}")
    move(["Escape"], row, col, "back on the board after the save dialog")
    the_overwrite_question(row, col)
    the_printer_named(row, col)
    lines = "How many lines on your braille page? If you are unsure, try the default by pressing enter"
    heard = step(["ctrl+b"], r"^23 selected\.?$", "the braille lines box")
    input_box(heard, "Lines Per Page", lines, "23", "the braille lines box")
    length = "What is your braille line length? If you are unsure, try the default by pressing enter"
    heard = step(["Return"], r"^35 selected\.?$", "the braille line length box")
    input_box(heard, "Line Length", length, "35", "the braille line length box")
    heard = step(["Return"], r": the puzzle is", "the print dialog")
    once(heard, ": the puzzle is", "the print dialog's news")
    move(["Escape"], row, col, "back on the board after the print dialog")
    # Escape in either number box ends the command, saying nothing but the cell.
    step(["ctrl+b"], r"^23 selected\.?$", "the braille lines box again")
    move(["Escape"], row, col, "Escape in the braille lines box ends the command")
    step(["ctrl+b"], r"^23 selected\.?$", "the braille lines box once more")
    step(["Return"], r"^35 selected\.?$", "the braille line length box again")
    move(["Escape"], row, col, "Escape in the braille line length box ends the command")


def speech_delays(echoes, mark, key):
    """How long after Orca heard the key each utterance since the mark came, by Orca's clock."""
    def seconds(stamp):
        hours, minutes, rest = stamp.split(":")
        return int(hours) * 3600 + int(minutes) * 60 + float(rest)
    pressed = next((stamp for stamp, name in orca.echoes[echoes:] if key in name), None)
    if pressed is None:
        return "the key was not heard"
    return ", ".join(f"{text[:30]!r} after {seconds(stamp) - seconds(pressed):.2f} s"
                     for stamp, text in orca.spoken[mark:])


def the_overwrite_question(row, col):
    """Saving over a file asks first, and the question is heard whole."""
    step(["ctrl+s"], r"^File name: text", "the save dialog")
    typed("zoo.txt")
    heard = step(["Return"], r"^Yes push button", "the one-or-two-files question")
    once(heard, "Store word list in separate file?", "the one-or-two-files question")
    heard = move(["Return"], row, col, "back on the board after saving")
    once(heard, "Saved zoo.txt and zoo-puzzle.txt in ", "the save's news")
    step(["ctrl+s"], r"zoo\.txt", "the save dialog offers the name saved")
    heard = step(["Return"], r"^No push button", "the overwrite question")
    once(heard, "zoo.txt already exists. Do you want to replace it?", "the overwrite question")
    check(any("Save As" in text for text in heard), f"the overwrite question's title: {heard}")
    step(["Return"], r"^File name: text", "No goes back to the file name")
    move(["Escape"], row, col, "back on the board after the save dialog")


def the_printer_named(row, col):
    """The print dialog names the printer chosen and what the job does with it."""
    # The news is read once, with the dialog's name, before the printers box.
    heard = step(["ctrl+p"], r"^Name: combo box", "the print dialog names its printer")
    once(heard, ": the puzzle is", "the print dialog's news")
    # The braille display follows the output file; the button beside it says what it does.
    step(["Tab", "Tab"], r"^Output file: text", "the output file box")
    typed("zoo.pdf")
    braille = orca.braille_mark()
    step(["Tab"], r"^Browse push button", "the Browse button, named")
    on_braille(braille, "the PDF file zoo.pdf", "the output file typed")
    move(["Escape"], row, col, "back on the board after the print dialog")


def the_exit_question():
    row, col = focused_cell_position()
    heard = step(["Escape"], r"^Yes push button", "the exit question")
    once(heard, "Really exit this word search?", "the exit question")
    check(any("Confirmation" in text for text in heard), f"the exit question's title: {heard}")
    step(["Tab"], r"^No push button", "No in the exit question")
    move(["Return"], row, col, "back on the board after No")
    step(["Escape"], r"^Yes push button", "the exit question again")
    step(["Return"], r"^Play a Puzzle\.?$", "Yes leaves for the main menu")
    keys("Escape")


def focused_cell_position():
    _, acc = focused()
    match = CELL.match(acc.name or "") if acc is not None else None
    if match is None:
        raise LookupError("no cell in focus on the board")
    return int(match.group(2)), int(match.group(3))


def session():
    heard = orca.expect(0, r"^Play a Puzzle\.?$", "the main menu opens on its first entry")
    log(f"ok   the main menu: {heard}")
    the_editor()
    the_random_list()
    the_options()
    the_board()
    the_words_list_and_a_find()
    the_line_reads_and_jumps()
    the_board_keys()
    the_output_commands()
    the_exit_question()


def start_other_orca():
    """A process named orca, as a player's own screen reader is: the check must leave it alone."""
    os.makedirs(os.path.join(WORK_DIR, "other"))
    dummy = os.path.join(WORK_DIR, "other", "orca")
    shutil.copy(shutil.which("sleep"), dummy)
    return subprocess.Popen([dummy, "3600"])


def main():
    other = start_other_orca()
    try:
        try:
            orca.start()
        except Exception:
            log("orca check: Orca could not start")
            return 1
        try:
            status = run("orca check", session)
        finally:
            orca.stop()
        if other.poll() is not None:
            log(f"FAIL the other process named orca did not survive the check (status {other.returncode})")
            return 1
        log("ok   the other process named orca survived the check")
        return status
    finally:
        if other.poll() is None:
            other.kill()


if __name__ == "__main__":
    sys.exit(main())
