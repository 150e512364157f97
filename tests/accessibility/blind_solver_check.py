# SPDX-License-Identifier: GPL-3.0-or-later
"""A blind solver: plays a 15 x 15 puzzle of 15 words in every direction under Orca, knowing only
what Orca said, twice in one run: first with every choice of the board off, then with brief finds,
brief moves and jumps along the lines of a mark (and the clock stopping at the last word). It hears
the words to find in their list, learns the grid by reading each row with Shift+Right, then takes the
word whose two ends it reaches with fewest keys, from either end: it goes to one end by the fewest
keys among arrows, diagonal moves, Home, End, Ctrl+Home, Ctrl+End and typed letters, or by the go-to
box, marks it, goes to the other end the same way (with jumps along the mark, a typed letter goes
along the mark's lines) and marks it. It never looks at the accessibility tree: every position comes
from what Orca said about the cell reached. For each word it logs the keys and the seconds of speech,
the game's own and Orca's (words at 175 a minute, key echoes left out), and at the end both games'
averages side by side. The brief game also hears each choice's state in the menu, a hint and the
stopped clock."""
import os
import re
import subprocess
import sys
import time
from collections import deque

import orca_check
from orca_check import STATE, orca, step
from session import GAME_DIR, WORK_DIR, check, fail, keys, log, run, type_text, wait_for

WORDS = ["elephant", "squirrel", "rabbit", "badger", "otter", "weasel", "beaver", "ferret", "marten",
         "walrus", "jackal", "coyote", "possum", "lemur", "panda"]
SIZE = 15
WORDS_A_MINUTE = 175
# The line read of each direction: its key and its step (rows, columns).
READS = {(0, 1): "shift+Right", (0, -1): "shift+Left", (1, 0): "shift+Down", (-1, 0): "shift+Up",
         (-1, -1): "shift+Home", (-1, 1): "shift+Prior", (1, -1): "shift+End", (1, 1): "shift+Next"}
# The eight lines through a mark, clockwise from up, as the board's jumps along them go.
CLOCKWISE = [(-1, 0), (-1, 1), (0, 1), (1, 1), (1, 0), (1, -1), (0, -1), (-1, -1)]
# A cell as a move says it: its full place, or after a brief move the row or the column alone.
CELL = re.compile(rf"^([^,]+), (?:row (\d+), column (\d+)|row (\d+)|column (\d+))({STATE})\.?$")
PLACE = rf", (?:row \d+, column \d+|row \d+|column \d+){STATE}\.?$"
# The board's choices, and how many presses of Up reach each from the Puzzle menu's first item
# (the menu comes round to its last, Exit Puzzle, first).
BRIEF_CHOICES = {"Brief Finds": 5, "Brief Moves": 4, "Jumps Along the Mark": 3, "Stop the Clock at the Last Word": 2}

presses = 0


def counted_keys(*names):
    global presses
    presses += len(names)
    keys(*names)


orca_check.keys = counted_keys  # every key of the checks' helpers is counted
# The moves of one cell: the arrows, and the diagonal moves, Ctrl+Shift with Home, Page Up, End and
# Page Down.
STEPS = {(0, 1): "Right", (0, -1): "Left", (1, 0): "Down", (-1, 0): "Up", (-1, -1): "ctrl+shift+Home",
         (-1, 1): "ctrl+shift+Prior", (1, -1): "ctrl+shift+End", (1, 1): "ctrl+shift+Next"}


def seconds_of(texts):
    """The seconds the texts take at 175 words a minute, each heard to the end."""
    return sum(len(text.split()) for text in texts) * 60 / WORDS_A_MINUTE


class OwnSpeech:
    """The game's own speech (on, beside Orca): a speech-dispatcher of the check's own, which the
    game alone is pointed at, whose output module writes each text it is given to a file."""

    def start(self):
        base = os.path.join(WORK_DIR, "own-speech")
        conf = os.path.join(base, "conf")
        os.makedirs(os.path.join(conf, "modules"))
        self.said = os.path.join(base, "said.txt")
        open(self.said, "w").close()
        record = os.path.join(base, "record")
        with open(record, "w") as script:
            script.write(f"#!/bin/sh\nprintf '%s\\n' \"$1\" >>'{self.said}'\n")
        os.chmod(record, 0o755)
        with open(os.path.join(conf, "speechd.conf"), "w") as settings:
            settings.write(f'LogLevel 3\nLogDir "{base}"\nAudioOutputMethod "alsa"\nAudioALSADevice "null"\n'
                           'AddModule "recorder" "sd_generic" "recorder.conf"\nDefaultModule recorder\n'
                           'DefaultLanguage "en"\n')
        # One command per text, the text whole: no splitting at punctuation.
        with open(os.path.join(conf, "modules", "recorder.conf"), "w") as module:
            module.write(f'GenericExecuteSynth "{record} \'$DATA\'"\nGenericMaxChunkLength 100000\n'
                         'GenericDelimiters "~"\nAddVoice "en" "MALE1" "en"\nGenericLanguage "en" "en" "utf-8"\n')
        socket = os.path.join(base, "speechd.sock")
        self.process = subprocess.Popen(
            ["speech-dispatcher", "-s", "-t", "0", "-C", conf, "-S", socket, "-P", os.path.join(base, "pid"),
             "-m", "/usr/lib/speech-dispatcher-modules"],
            stdout=open(os.path.join(base, "out"), "w"), stderr=subprocess.STDOUT)
        wait_for("the recording speech service", lambda: os.path.exists(socket))
        os.environ["SPEECHD_ADDRESS"] = f"unix_socket:{socket}"  # for the game, started after Orca

    def stop(self):
        self.process.terminate()
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()

    def texts(self):
        with open(self.said, encoding="utf-8", errors="replace") as said:
            return [line.rstrip("\n") for line in said]

    last_key = 0.0

    def heard(self):
        """Waits until what the last key said has been said: the place a move says after its letter's
        sound (0.35 to 0.55 s) would be cut off by the next key."""
        size, still, deadline = os.path.getsize(self.said), time.time(), time.time() + 5
        while time.time() < deadline and (time.time() - self.last_key < 0.7 or time.time() - still < 0.2):
            time.sleep(0.05)
            now = os.path.getsize(self.said)
            if now != size:
                size, still = now, time.time()

    def mark(self):
        """The texts said so far, once the game has said all it will."""
        self.heard()
        return len(self.texts())

    def seconds(self, since):
        return seconds_of(self.texts()[since:])


own = OwnSpeech()
original_press = orca_check.press


def press_once_heard(*names):
    """Every key of the checks' steps waits until the game's own speech of the key before is heard."""
    own.heard()
    own.last_key = time.time()
    return original_press(*names)


orca_check.press = press_once_heard


def speech_mark():
    return orca.mark(), own.mark()


def speech_seconds(mark):
    """The seconds Orca's utterances (key echoes left out) and the game's own speech took since."""
    return seconds_of(orca.texts(mark[0])), own.seconds(mark[1])


class Solver:
    def __init__(self, brief):
        self.brief = brief
        self._jumps = {}  # by mark (None for none): what jump_from needs
        self.grid = {}
        self.position = None
        self.mark_at = None  # the first mark, while it waits for its second

    def heard_cell(self, heard, what):
        """The position from the last cell Orca said; a brief name moves only the row or the column."""
        cells = [CELL.match(text) for text in heard if CELL.match(text)]
        if not cells:
            fail(f"{what}: no cell heard: {heard}")
        cell = cells[-1]
        if cell.group(2):
            self.position = (int(cell.group(2)), int(cell.group(3)))
        elif cell.group(4):
            self.position = (int(cell.group(4)), self.position[1])
        else:
            self.position = (self.position[0], int(cell.group(5)))
        return cell.group(1)

    def go(self, names, what):
        self.heard_cell(step(names, PLACE, what), what)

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

    def jump_order(self, mark):
        """The cells a typed letter goes through: along the mark's lines, or in reading order."""
        if not (self.brief and mark):
            return sorted(self.grid)
        cells = []
        for distance in range(1, SIZE):
            for dr, dc in CLOCKWISE:
                cell = (mark[0] + distance * dr, mark[1] + distance * dc)
                if cell in self.grid:
                    cells.append(cell)
        return cells

    def jumps(self, mark):
        """For each letter, its cells in the order a typed letter goes through them, and where each
        cell stands in it."""
        if mark not in self._jumps:
            order = self.jump_order(mark)
            by_letter = {}
            for cell in order:
                by_letter.setdefault(self.grid[cell].lower(), []).append(cell)
            places = {letter: {cell: i for i, cell in enumerate(cells)} for letter, cells in by_letter.items()}
            self._jumps[mark] = (by_letter, places)
        return self._jumps[mark]

    def jump_from(self, cell, letter, mark):
        """Where typing the letter goes from the cell: the next cell holding it in the order."""
        by_letter, places = self.jumps(mark)
        cells = by_letter.get(letter)
        if not cells:
            return None
        if cell in places[letter]:
            return cells[(places[letter][cell] + 1) % len(cells)]
        if mark and self.brief:
            return cells[0]
        # In reading order, the first cell after this one, coming round after the last.
        later = [c for c in cells if c > cell]
        return later[0] if later else cells[0]

    def moves_from(self, cell, mark):
        """Every key that moves the cursor from the cell, and where it goes."""
        row, col = cell
        for (dr, dc), key in STEPS.items():
            if (row + dr, col + dc) in self.grid:
                yield key, (row + dr, col + dc)
        yield from (("Home", (row, 1)), ("End", (row, SIZE)), ("ctrl+Home", (1, 1)), ("ctrl+End", (SIZE, SIZE)))
        for letter in self.jumps(mark)[0]:
            reached = self.jump_from(cell, letter, mark)
            if reached and reached != cell:
                yield letter, reached

    def path(self, target, position, mark):
        """The fewest keys from the position to the target: moves, letters, or the go-to box."""
        if position == target:
            return []
        came = {position: None}
        queue = deque([position])
        while queue and target not in came:
            cell = queue.popleft()
            for key, reached in self.moves_from(cell, mark):
                if reached not in came:
                    came[reached] = (cell, key)
                    queue.append(reached)
        keys = []
        cell = target
        while came[cell]:
            cell, key = came[cell]
            keys.append(key)
        keys.reverse()
        go_to = f"{target[0]}, {target[1]}"
        return keys if len(keys) <= 2 + len(go_to) else [("go-to", go_to)]

    def next_word(self, words):
        """The word left whose two walks take fewest keys from here, and the end to mark first: a
        player who hears the whole grid goes for the nearest word, from either end."""
        best = None
        for word in words:
            first, end, _ = self.locate(word)
            for start, other in ((first, end), (end, first)):
                keys = len(self.path(start, self.position, None)) + len(self.path(other, start, start))
                if best is None or keys < best[0]:
                    best = (keys, word, start, other)
        return best[1:]

    def walk_to(self, target):
        global presses
        for key in self.path(target, self.position, self.mark_at):
            if isinstance(key, tuple):
                step(["ctrl+g"], r" selected\.?$", f"the go-to box towards {target}")
                presses += len(key[1])
                type_text(key[1])
                orca.settle()
                self.go(["Return"], f"go to {target}")
            else:
                self.go([key], f"{key} towards {target}")
        if self.position != target:
            fail(f"walked to {self.position}, not {target}")

    def mark(self, word, first, end, remaining):
        """Walks to the word's ends and marks them; the keys it took and the seconds of speech."""
        pressed, spoken = presses, speech_mark()
        self.walk_to(first)
        step(["space"], rf"^.*, row {first[0]}, column {first[1]}(?:, found)?, marked\.?$",
             f"the first letter of {word} marked")
        self.mark_at = first
        self.walk_to(end)
        self.mark_at = None
        if self.brief and remaining:
            step(["space"], rf"^{word} found, {remaining} left\.?$", f"the find of {word}")
        else:
            heard = step(["space"], r"^OK push button", f"the find of {word}")
            text = (f"All {len(WORDS)} words found in " if self.brief else f"Correct! You found the word {word}!")
            check(any(text in utterance for utterance in heard), f"{word}: heard {heard}")
            if not remaining and not self.brief:
                step(["Return"], r"^OK push button", "the all-found message")
            self.heard_cell(step(["Return"], PLACE, "back on the board"), "back on the board")
        return presses - pressed, speech_seconds(spoken)


def words_to_find():
    heard = step(["ctrl+w"], rf"^List with {len(WORDS)} items", "the words to find")
    words = [heard[-1]]
    for _ in range(len(WORDS) - 1):
        words.append(step(["Down"], r"^\w", "the next word to find")[-1])
    words = [re.split(r"[.,]", text)[0].strip() for text in words]
    return words


def choose_brief(solver):
    """Turns the brief choices on in the Puzzle menu, hearing each named with its state."""
    for name, ups in BRIEF_CHOICES.items():
        step(["alt+p"], r"^Words To Find\.?$", "the Puzzle menu")
        heard = step(["Up"] * ups, rf"^{name}", f"{name} in the menu")
        told = " ".join(heard[next(i for i, text in enumerate(heard) if text.startswith(name)):])
        check("(off)" in told, f"{name}: its state not heard: {heard}")
        solver.heard_cell(step(["Return"], PLACE, f"{name} chosen"), f"{name} chosen")


def play(brief):
    """One puzzle from the main menu and back; its figures."""
    global presses
    way = "brief" if brief else "defaults"
    step(["Return"], r"^animals - 15 words\.?$", "the chooser on its first list")
    for _ in range(10):
        heard = step(["Down"], r" - \d+ words\.?$", "the next list")
        if any(text.startswith(f"solver - {len(WORDS)} words") for text in heard):
            break
    else:
        fail("the solver's list is not in the chooser")
    step(["Return"], r"^Rows of letters \(20\)", "the options dialog")
    for names, title in ((["alt+r"], "Rows"), (["alt+c", "space"], "Columns")):
        step(names, r"^20 selected\.?$", f"the {title} box")
        type_text(str(SIZE))
        step(["Return"], r"push button", f"{title} set to {SIZE}")
    # Alt+D goes to the box and ticks it; what Orca said of it last is its state now.
    heard = step(["alt+d"], r"^Diagonal Words check box", "diagonal words")
    states = [text for text in heard if text.rstrip(".").endswith("checked")]
    if not states or "not checked" in states[-1]:
        step(["space"], r"^checked\.?$", "diagonal words ticked")
    solver = Solver(brief)
    solver.heard_cell(step(["alt+o"], rf", row 1, column 1{STATE}\.?$", "the board opens"), "the board opens")
    if brief:
        choose_brief(solver)
        step(["ctrl+h"], r"^A word starts at row \d+, column \d+\.?$", "a hint")
    presses, started, spoken = 0, time.time(), speech_mark()
    words = words_to_find()
    check(sorted(words) == sorted(WORDS), f"the words heard: {words}")
    solver.heard_cell(step(["Escape"], PLACE, "back on the board"), "back on the board")
    if solver.position != (1, 1):
        solver.go(["ctrl+Home"], "to the first letter")
    solver.learn_grid()
    learned, learned_speech = presses, speech_seconds(spoken)
    keys_taken, orca_taken, own_taken = 0, 0.0, 0.0
    for word in words:
        if solver.locate(word) is None:
            fail(f"{word} is not in the grid as heard")
    left = list(words)
    while left:
        word, first, end = solver.next_word(left)
        left.remove(word)
        word_keys, (orca_speech, own_speech) = solver.mark(word, first, end, len(left))
        keys_taken, orca_taken, own_taken = keys_taken + word_keys, orca_taken + orca_speech, own_taken + own_speech
        log(f"{way}: {word}: {word_keys} keys, {own_speech:.1f} s of own speech, {orca_speech:.1f} s of Orca's")
    seconds = time.time() - started
    log(f"{way}: solved {len(words)} words, {presses} key presses, {seconds:.1f} s; hearing the list and "
        f"learning the grid {learned} keys, {learned_speech[1]:.1f} s of own speech, {learned_speech[0]:.1f} s "
        f"of Orca's")
    if brief:
        step(["ctrl+i"], rf"{len(WORDS)} of {len(WORDS)} words found, 1 hint\. It took \d+ (minute|second)",
             "Where Am I after the last word: the time it took")
    step(["Escape"], r"^Yes push button", "the exit question")
    step(["Return"], r"^Play a Puzzle\.?$", "back in the main menu")
    return keys_taken / len(words), own_taken / len(words), orca_taken / len(words)


def session():
    orca.expect(0, r"^Play a Puzzle\.?$", "the main menu opens on its first entry")
    figures = {"defaults": play(False), "brief": play(True)}
    for way, (word_keys, own_speech, orca_speech) in figures.items():
        log(f"{way}: after learning the grid {word_keys:.1f} keys, {own_speech:.1f} s of own speech and "
            f"{orca_speech:.1f} s of Orca's a word")
    word_keys, own_speech, _ = figures["brief"]
    check(word_keys <= 6 and own_speech <= 12,
          f"brief finds, brief moves and jumps along the mark: {word_keys:.1f} keys and {own_speech:.1f} s of own "
          f"speech a word, more than 6 keys or 12 s")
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
        own.start()
        try:
            # The game's own speech beside Orca's: Orca tells the solver where it is, and both are timed.
            return run("blind solver", session, ("--speech=on",))
        finally:
            own.stop()
    finally:
        orca.stop()


if __name__ == "__main__":
    sys.exit(main())
