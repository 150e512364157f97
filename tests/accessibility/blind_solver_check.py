# SPDX-License-Identifier: GPL-3.0-or-later
"""A blind solver: plays a whole 20 x 20 puzzle of 12 words in every direction under Orca, knowing
only what Orca said. It hears the words to find in their list, learns the grid by reading each row
with Shift+Right, goes to each word's first letter by typing letters, by arrows and diagonal moves,
or by the go-to box (whichever takes fewest keys), hears the word along its line with a line read
before marking it, and marks it. It never looks at the accessibility tree: every position comes
from what Orca said about the cell reached. It logs the keys each word took, beside the keys the
same walks take with the arrows and letters alone, and at the end its key presses and the time."""
import os
import re
import sys
import time

import orca_check
from line_read_timing import read_latencies, report
from orca_check import CELL, STATE, cells_in, orca, step
from session import GAME_DIR, check, fail, keys, log, run, type_text

WORDS = ["rabbit", "badger", "otter", "weasel", "beaver", "ferret", "marten", "walrus", "jackal",
         "coyote", "possum", "lemur"]
SIZE = 20
# The line read of each direction: its key and its step (rows, columns).
READS = {(0, 1): "shift+Right", (0, -1): "shift+Left", (1, 0): "shift+Down", (-1, 0): "shift+Up",
         (-1, -1): "shift+Home", (-1, 1): "shift+Prior", (1, -1): "shift+End", (1, 1): "shift+Next"}

presses = 0


def counted_keys(*names):
    global presses
    presses += len(names)
    keys(*names)


orca_check.keys = counted_keys  # every key of the checks' helpers is counted
# The diagonal moves: Ctrl+Shift with Home, Page Up, End and Page Down.
DIAGONALS = {(-1, -1): "ctrl+shift+Home", (-1, 1): "ctrl+shift+Prior", (1, -1): "ctrl+shift+End", (1, 1): "ctrl+shift+Next"}


class Solver:
    def __init__(self):
        self.grid = {}
        self.position = None
        self.old_keys = 0  # the walks' keys with arrows and letters alone

    def heard_cell(self, heard, what):
        """The position from the last cell Orca said."""
        cells = cells_in(heard)
        if not cells:
            fail(f"{what}: no cell heard: {heard}")
        self.position = (int(cells[-1].group(2)), int(cells[-1].group(3)))
        return cells[-1].group(1)

    def go(self, names, what):
        self.heard_cell(step(names, rf", row \d+, column \d+{STATE}\.?$", what), what)

    def read(self, direction):
        heard = step([READS[direction]], r"^[^,]+(, [^,]+)*\.?$", f"a read {READS[direction]}")
        news = [text for text in heard if not CELL.match(text) and not text.endswith(" ")]
        text = news[-1].rstrip(".")
        return [part.split(" ")[0] for part in text.split(", ")]

    def learn_grid(self):
        for row in range(1, SIZE + 1):
            if row > 1:
                self.go(["Down"], f"down to row {row}")
            if self.position != (row, 1):
                fail(f"not at the start of row {row}: {self.position}")
            letters = self.read((0, 1))
            if len(letters) != SIZE:
                fail(f"row {row} heard as {len(letters)} letters: {letters}")
            for col, letter in enumerate(letters, start=1):
                self.grid[(row, col)] = letter

    def locate(self, word):
        for cell in sorted(self.grid):
            for dr, dc in READS:
                cells = [(cell[0] + k * dr, cell[1] + k * dc) for k in range(len(word))]
                if all(self.grid.get(c, "").lower() == w for c, w in zip(cells, word)):
                    return cells[0], cells[-1], (dr, dc)
        return None

    def jumps_to(self, target):
        """How many presses of the target's letter reach it from here, in reading order."""
        letter = self.grid[target].lower()
        order = sorted(self.grid)
        index = order.index(self.position)
        count = 0
        for k in range(1, len(order) + 1):
            cell = order[(index + k) % len(order)]
            if self.grid[cell].lower() == letter:
                count += 1
                if cell == target:
                    return count
        return None

    def walk_costs(self, target):
        """Keys to the target: by its letter, by arrows, by arrows and diagonal moves, by go-to."""
        jumps = self.jumps_to(target)
        dr, dc = abs(target[0] - self.position[0]), abs(target[1] - self.position[1])
        return {"letters": jumps if jumps is not None else 10 ** 6, "arrows": dr + dc,
                "diagonals": max(dr, dc), "go-to": 2 + len(f"{target[0]}, {target[1]}")}

    def walk_to(self, target):
        costs = self.walk_costs(target)
        self.old_keys += min(costs["letters"], costs["arrows"])
        way = min(("letters", "diagonals", "go-to"), key=lambda name: costs[name])
        if self.position == target:
            return
        if way == "letters":
            for _ in range(costs["letters"]):
                self.go([self.grid[target].lower()], f"typing {self.grid[target]!r} towards {target}")
        elif way == "go-to":
            global presses
            step(["ctrl+g"], r" selected\.?$", f"the go-to box towards {target}")
            text = f"{target[0]}, {target[1]}"
            presses += len(text)
            type_text(text)
            orca.settle()
            self.go(["Return"], f"go to {target}")
        else:
            while self.position != target:
                row, col = self.position
                dr = (target[0] > row) - (target[0] < row)
                dc = (target[1] > col) - (target[1] < col)
                if dr and dc:
                    key = DIAGONALS[(dr, dc)]
                elif dr:
                    key = "Down" if dr > 0 else "Up"
                else:
                    key = "Right" if dc > 0 else "Left"
                self.go([key], f"{key} towards {target}")
        if self.position != target:
            fail(f"walked to {self.position}, not {target}")

    def mark(self, word, last):
        """Marks the word; the keys it took, and the keys it would take without diagonal moves and go-to."""
        pressed, old_walks = presses, self.old_keys
        walked = self.mark_word(word, last)
        taken = presses - pressed
        return taken, taken - walked + (self.old_keys - old_walks)

    def mark_word(self, word, last):
        """The keys of the walks."""
        first, end, direction = self.locate(word)
        walks = presses
        self.walk_to(first)
        walked = presses - walks
        self.walk_to(first)
        letters = self.read(direction)
        check([l.lower() for l in letters[:len(word)]] == list(word),
              f"{word}: heard {letters} along its line")
        step(["space"], rf"^.*, row {first[0]}, column {first[1]}(?:, found)?, marked\.?$",
             f"the first letter of {word} marked")
        walks = presses
        self.walk_to(end)
        walked += presses - walks
        heard = step(["space"], r"^OK push button", f"the find of {word}")
        check(any(f"Correct! You found the word {word}!" in text for text in heard), f"{word}: heard {heard}")
        if last:
            step(["Return"], r"^OK push button", "the all-found message")
        self.heard_cell(step(["Return"], rf", row \d+, column \d+{STATE}\.?$", "back on the board"), "back on the board")
        return walked


def words_to_find():
    heard = step(["ctrl+w"], r"^List with 12 items", "the words to find")
    words = [heard[-1]]
    for _ in range(11):
        words.append(step(["Down"], r"^\w", "the next word to find")[-1])
    words = [re.split(r"[.,]", text)[0].strip() for text in words]
    return words


def session():
    global presses
    orca.expect(0, r"^Play a Puzzle\.?$", "the main menu opens on its first entry")
    step(["Return"], r"^animals - 15 words\.?$", "the chooser on its first list")
    for _ in range(10):
        heard = step(["Down"], r" - \d+ words\.?$", "the next list")
        if any(text.startswith("solver - 12 words") for text in heard):
            break
    else:
        fail("the solver's list is not in the chooser")
    step(["Return"], r"^Rows of letters \(20\)", "the options dialog")
    # Alt+D goes to the box and ticks it; what Orca said of it last is its state now.
    heard = step(["alt+d"], r"^Diagonal Words check box", "diagonal words")
    states = [text for text in heard if text.rstrip(".").endswith("checked")]
    if not states or "not checked" in states[-1]:
        step(["space"], r"^checked\.?$", "diagonal words ticked")
    solver = Solver()
    presses = 0
    started = time.time()
    solver.heard_cell(step(["alt+o"], rf", row 1, column 1{STATE}\.?$", "the board opens"), "the board opens")
    words = words_to_find()
    check(sorted(words) == sorted(WORDS), f"the words heard: {words}")
    solver.heard_cell(step(["Escape"], rf", row \d+, column \d+{STATE}\.?$", "back on the board"), "back on the board")
    if solver.position != (1, 1):
        solver.go(["ctrl+Home"], "to the first letter")
    solver.learn_grid()
    learned = presses
    taken, old = 0, 0
    for i, word in enumerate(words):
        if solver.locate(word) is None:
            fail(f"{word} is not in the grid as heard")
        keys_now, keys_old = solver.mark(word, i == len(words) - 1)
        taken, old = taken + keys_now, old + keys_old
        log(f"keys for {word}: {keys_now} (with arrows and letters alone: {keys_old})")
    seconds = time.time() - started
    log(f"solved: {len(words)} words, {presses} key presses, {seconds:.1f} s")
    log(f"keys per word: {presses / len(words):.1f} in all, {(presses - taken + old) / len(words):.1f} "
        f"with arrows and letters alone; after learning the grid ({learned} keys) "
        f"{taken / len(words):.1f} a word, {old / len(words):.1f} with arrows and letters alone")
    report(read_latencies())
    step(["Escape"], r"^Yes push button", "the exit question")
    step(["Return"], r"^Play a Puzzle\.?$", "back in the main menu")
    keys("Escape")


def main():
    with open(os.path.join(GAME_DIR, "solver.wds"), "w", newline="\r\n") as listing:
        listing.write("\n".join(WORDS) + "\n")
    try:
        orca.start()
    except Exception:
        log("blind solver: Orca could not start")
        return 1
    try:
        return run("blind solver", session)
    finally:
        orca.stop()


if __name__ == "__main__":
    sys.exit(main())
