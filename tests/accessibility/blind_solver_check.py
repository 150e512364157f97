"""A blind solver: plays a whole 20 x 20 puzzle of 12 words in every direction under Orca, knowing
only what Orca said. It hears the words to find in their list, learns the grid by reading each row
with Shift+Right, goes to each word's first letter by typing letters or by arrows (whichever takes
fewer keys), hears the word along its line with a line read before marking it, and marks it. It
never looks at the accessibility tree: every position comes from what Orca said about the cell
reached. At the end it prints its key presses and the time taken."""
import os
import re
import sys
import time

import orca_check
from line_read_timing import read_latencies, report
from orca_check import CELL, STATE, cells_in, orca, step
from session import GAME_DIR, check, fail, keys, log, run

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


class Solver:
    def __init__(self):
        self.grid = {}
        self.position = None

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

    def walk_to(self, target):
        jumps = self.jumps_to(target)
        arrows = abs(target[0] - self.position[0]) + abs(target[1] - self.position[1])
        if jumps is not None and jumps < arrows:
            for _ in range(jumps):
                self.go([self.grid[target].lower()], f"typing {self.grid[target]!r} towards {target}")
        else:
            while self.position != target:
                row, col = self.position
                if row != target[0]:
                    key = "Down" if row < target[0] else "Up"
                else:
                    key = "Right" if col < target[1] else "Left"
                self.go([key], f"{key} towards {target}")
        if self.position != target:
            fail(f"walked to {self.position}, not {target}")

    def mark(self, word, last):
        first, end, direction = self.locate(word)
        self.walk_to(first)
        letters = self.read(direction)
        check([l.lower() for l in letters[:len(word)]] == list(word),
              f"{word}: heard {letters} along its line")
        step(["space"], rf"^.*, row {first[0]}, column {first[1]}(?:, found)?, marked\.?$",
             f"the first letter of {word} marked")
        self.walk_to(end)
        heard = step(["space"], r"^OK push button", f"the find of {word}")
        check(any(f"Correct! You found the word {word}!" in text for text in heard), f"{word}: heard {heard}")
        if last:
            step(["Return"], r"^OK push button", "the all-found message")
        self.heard_cell(step(["Return"], rf", row \d+, column \d+{STATE}\.?$", "back on the board"), "back on the board")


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
    for i, word in enumerate(words):
        if solver.locate(word) is None:
            fail(f"{word} is not in the grid as heard")
        solver.mark(word, i == len(words) - 1)
    seconds = time.time() - started
    log(f"solved: {len(words)} words, {presses} key presses, {seconds:.1f} s")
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
