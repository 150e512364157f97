# SPDX-License-Identifier: GPL-3.0-or-later
"""The board heard at the loudspeaker: the session's own sound server records its sink while the
board is played by keys, 200 moves 150 ms apart, 50 moves 40 ms apart, a mark, a miss and a find,
and every key's sound must be found in the recording (the very sound of that letter or cue, not
merely some sound). Then the server is stopped mid-game: the player is told that the letters are
spoken, and once the server is back the letters are heard again, without a restart."""
import os
import sys
import time

from listening import Keyboard, Recorder, Sound, hear, load_sound, percentile, sound_server
from session import (GAME_DIR, WORK_DIR, cell_position, check, fail, focused, keys, locate, log, read_grid, run,
                     texts, wait_for, windows)

NO_SOUND = "No sound output: letters are spoken."
# A list of the check's own, first in the chooser: two words across or down, so that the last find,
# and its cheer, is soon reached.
LIST_NAME = "aa listening"
MOVE_TRIES = 3
# Keys of a run that may go unheard before it is a fault of the game outright: a recording on a busy
# machine loses a key now and then, a game that cuts its sounds short loses a good part of them.
MOST_MISSED = 0.1
# How often a key that was not heard is played again, as it was played, before it fails.
HEARINGS_AGAIN = 3
STEPS = {"Right": (0, 1), "Left": (0, -1), "Down": (1, 0), "Up": (-1, 0)}
WORDS = ["zebra", "quokka"]


def focused_cell():
    _, acc = focused()
    if acc is None or "row" not in (acc.name or ""):
        return None
    return acc


def at_cell(target):
    return lambda: focused_cell() and cell_position(focused_cell().name) == target


def sounds_of(names):
    return {name: Sound(name, load_sound(os.path.join(GAME_DIR, name + ".wav"))) for name in names}


def snake(start, rows, cols, count):
    """count moves from start along the rows, a row down (or up, from the bottom) at each end, never
    against an edge."""
    (row, col), moves = start, []
    step = 1 if col < cols else -1
    down = 1 if row < rows else -1
    while len(moves) < count:
        if 1 <= col + step <= cols:
            col += step
            moves.append(("Right" if step > 0 else "Left", (row, col)))
            continue
        if not 1 <= row + down <= rows:
            down = -down
        row += down
        moves.append(("Down" if down > 0 else "Up", (row, col)))
        step = -step
    return moves


def straight_path(start, target):
    (row, col), moves = start, []
    while row != target[0]:
        row += 1 if row < target[0] else -1
        moves.append(("Down" if target[0] > start[0] else "Up", (row, col)))
    while col != target[1]:
        col += 1 if col < target[1] else -1
        moves.append(("Right" if target[1] > start[1] else "Left", (row, col)))
    return moves


class Player:
    def __init__(self, grid, keyboard):
        self.grid = grid
        self.keyboard = keyboard
        self.sent = []  # (key time, the sound it must play)
        self.moved = []  # for each key sent, its move (key, cell reached) or None for another key
        self.next_time = time.monotonic()

    def play(self, key, sound, gap, move=None):
        """Sends the key gap seconds after the last one, by the clock, not after a sleep's drift."""
        self.next_time = max(self.next_time + gap, time.monotonic())
        while time.monotonic() < self.next_time:
            time.sleep(min(0.002, max(0.0, self.next_time - time.monotonic())))
        self.sent.append((self.keyboard.press(key), sound))
        self.moved.append(move)

    def moves(self, moves, gap):
        for key, cell in moves:
            self.play(key, self.grid[cell], gap, (key, cell))

    def start_over(self):
        self.sent, self.moved = [], []


def origin(move):
    """The cell a move leaves."""
    key, (row, col) = move
    down, right = STEPS[key]
    return row - down, col - right


def replay_of(player, i):
    """The moves that play key i again as it was played: the move before it first, when there was
    one, so that its sound is cut off by key i as before; the gap between them; and where to start."""
    move = player.moved[i]
    before = player.moved[i - 1] if i > 0 else None
    if before is not None and before[1] == origin(move):
        return [before, move], player.sent[i][0] - player.sent[i - 1][0], origin(before)
    return [move], 0.150, origin(move)


def hear_again(player, recorder, letters, missed, at):
    """Plays each missed move again, up to HEARINGS_AGAIN times, each after a silence, from where it
    was played; a key heard as its own sound then was lost on the way to the recording, a key never
    heard so is a fault. Gives whether all were heard, and where the cursor is left."""
    all_heard = True
    for moves, gap, start in missed:
        key, cell = moves[-1]
        heard = False
        for _ in range(HEARINGS_AGAIN):
            player.start_over()
            player.moves(straight_path(at, start), 0.150)
            time.sleep(0.8)
            player.start_over()
            player.moves(moves, gap)
            at = cell
            again = listen(recorder, player, letters)[-1]
            if again.ok():
                heard = True
                break
        log(f"     {player.grid[cell]} by {key} to row {cell[0]}, column {cell[1]}: "
            f"{'heard' if heard else 'not heard'} when played again")
        all_heard = all_heard and heard
    return all_heard, at


def walk_and_mark(player, grid, at, word):
    """Walks from at to the word's first letter, marks it, walks to its last and marks that (a find
    plays no cue of its own). Gives where the cursor is left."""
    ends = locate(grid, word)
    if ends is None:
        fail(f"{word!r} is not in the grid")
    first, last = ends
    player.moves(straight_path(at, first), 0.150)
    player.play("space", "mark", 0.3)
    player.moves(straight_path(first, last), 0.150)
    player.next_time = max(player.next_time + 0.3, time.monotonic())
    time.sleep(max(0.0, player.next_time - time.monotonic()))
    player.keyboard.press("space")
    return last


def open_board(keyboard):
    wait_for("the main menu", lambda: focused()[1] is not None and focused()[1].name == "Play a Puzzle")
    keys("Return")
    wait_for("the word lists", lambda: (focused()[1].name or "").startswith(LIST_NAME))
    keys("Return")
    wait_for("the options dialog", lambda: focused()[0].name.startswith("Lexomir - Set Options"))
    keyboard.press("o", ["Alt_L"])
    wait_for("the board on row 1, column 1", at_cell((1, 1)))
    _, table = focused()
    while table is not None and table.getRoleName() != "table":
        table = table.parent
    return read_grid(table)


def report(heard, what, last_try=True, heard_again=False):
    """Tells how the keys were heard; true when every one was. A try that is not the last only
    says what it missed (and how loaded the machine was), for the next try to settle; so does a
    run whose missed keys have each been heard when played again."""
    bad = [h for h in heard if not h.ok()]
    for h in bad:
        log(f"     {what}: {h.expected} at {h.key_time:.3f}: score {h.score:.2f}, best other {h.rival} "
            f"{h.rival_score:.2f}, latency {h.latency_ms}, recorded {h.recorded}")
    latencies = [h.latency_ms for h in heard if h.ok()]
    if bad and not last_try:
        log(f"     {what}: {len(bad)} of {len(heard)} keys not heard as their own sound, with the machine's "
            f"load at {os.getloadavg()[0]:.1f} for {os.cpu_count()} processors; once more")
        return False
    if bad and heard_again:
        log(f"ok   {what}: {len(heard) - len(bad)} of {len(heard)} heard, and the other {len(bad)} when played "
            f"again; key to first sample median {percentile(latencies, 50):.1f} ms, "
            f"p95 {percentile(latencies, 95):.1f} ms")
        return True
    check(not bad, f"{what}: {len(bad)} of {len(heard)} keys not heard as their own sound")
    if latencies:
        log(f"ok   {what}: {len(heard) - len(bad)} of {len(heard)} heard; key to first sample median "
            f"{percentile(latencies, 50):.1f} ms, p95 {percentile(latencies, 95):.1f} ms")
    return not bad


def missed_moves(player, heard, what):
    """The replays of the moves not heard; None when a key other than a move was missed, or so many
    that the game, not the recording, lost them."""
    bad = [i for i, h in enumerate(heard) if not h.ok()]
    if len(bad) > MOST_MISSED * len(heard) or any(player.moved[i] is None for i in bad):
        return None
    if bad:
        log(f"     {what}: {len(bad)} of {len(heard)} keys not heard as their own sound, with the machine's "
            f"load at {os.getloadavg()[0]:.1f} for {os.cpu_count()} processors; each is played again")
    return [replay_of(player, i) for i in bad]


def listen(recorder, player, names):
    time.sleep(1.2)  # the last sound to its end
    recording, times = recorder.samples()
    return hear(recording, times, player.sent, sounds_of(names))


def run_session():
    keyboard = Keyboard()
    grid = open_board(keyboard)
    rows = max(r for r, _ in grid)
    cols = max(c for _, c in grid)
    letters = sorted(set(grid.values()))
    cues = ["mark", "wrong", "cheer1", "cheer2"]
    recorder = Recorder()
    if not recorder.wait_started():
        fail("the recording of the sink did not start")
    player = Player(grid, keyboard)
    time.sleep(0.3)

    # 200 moves 150 ms apart, then 50 at 40 ms, each letter cutting off the last. A machine loaded
    # to the full can hold the game or the sound server past the next key, or lose samples on the
    # way to the recording: a key missed is played again, as it was, to tell such a moment from a
    # fault, which misses it every time.
    at = (1, 1)
    player.start_over()
    slow = snake(at, rows, cols, 200)
    player.moves(slow, 0.150)
    fast = snake(slow[-1][1], rows, cols, 50)
    player.moves(fast, 0.040)
    at = fast[-1][1]
    heard = listen(recorder, player, letters)
    missed = missed_moves(player, heard, "250 moves")
    heard_again = False
    if missed:
        heard_again, at = hear_again(player, recorder, letters, missed, at)
    report(heard, "250 moves", heard_again=heard_again)

    # A mark and a miss: two letters side by side are no word.
    player.start_over()
    time.sleep(0.5)
    side = (at[0], at[1] + 1 if at[1] < cols else at[1] - 1)
    player.play("space", "mark", 0.3)
    step = "Right" if side[1] > at[1] else "Left"
    player.play(step, grid[side], 0.3, (step, side))
    player.play("space", "wrong", 0.3)
    # A find of the first word, told by its message alone, then of the last: its cheer plays once
    # the message of the find is closed.
    first_word = walk_and_mark(player, grid, side, WORDS[0])
    wait_for("the message of the first find", lambda: any("Correct!" in t for w in windows() for t in texts(w)))
    keys("Return")
    wait_for("the board after the first find", lambda: focused_cell() is not None)
    walk_and_mark(player, grid, first_word, WORDS[1])
    wait_for("the message of the last find", lambda: any("Correct!" in t for w in windows() for t in texts(w)))
    player.play("Return", "cheer1", 0.3)
    heard = listen(recorder, player, letters + cues)
    missed = missed_moves(player, heard, "mark, miss, a find and the last")
    wait_for("the message that all are found", lambda: any("found all" in t for w in windows() for t in texts(w)))
    keys("Return")
    wait_for("the board again", lambda: focused_cell() is not None)
    heard_again = False
    if missed:
        cell = cell_position(focused_cell().name)
        heard_again, _ = hear_again(player, recorder, letters, missed, cell)
    report(heard, "mark, miss, a find and the last", heard_again=heard_again)
    recorder.stop()

    # The server goes mid-game: the player is told, once; it comes back and so do the letters.
    pulse = os.path.join(WORK_DIR, "pulse")
    sound_server("stop", pulse)
    time.sleep(0.3)
    cell = cell_position(focused_cell().name)
    back = straight_path(cell, (cell[0], cell[1] + 1 if cell[1] < cols else cell[1] - 1))
    player.start_over()
    player.moves(back, 0.2)
    wait_for(f"the news {NO_SOUND!r}", lambda: any(NO_SOUND in t for w in windows() for t in texts(w)))
    log(f"ok   told {NO_SOUND!r} with the server gone")
    sound_server("start", pulse)
    recorder = Recorder()
    if not recorder.wait_started():
        fail("the recording did not start again")
    time.sleep(2.5)  # the game connects again within its second of retrying
    # A server just started may still be settling in on a loaded machine: as with the 250 moves, a
    # try that misses keys is followed by another, and a fault fails them all.
    cell = back[-1][1]
    for attempt in range(MOVE_TRIES):
        player.start_over()
        moves = snake(cell, rows, cols, 10)
        player.moves(moves, 0.2)
        cell = moves[-1][1]
        if report(listen(recorder, player, letters), "10 moves with the server back", attempt + 1 == MOVE_TRIES):
            break
    recorder.stop()

    keys("Escape")
    wait_for("the exit question", lambda: any("Really exit" in t for w in windows() for t in texts(w)))
    keys("Return")
    wait_for("the main menu", lambda: focused()[1] is not None and focused()[1].name == "Play a Puzzle")
    keys("Escape")


if __name__ == "__main__":
    with open(os.path.join(GAME_DIR, LIST_NAME + ".wds"), "w", newline="") as words:
        words.write("".join(word + "\r\n" for word in WORDS))
    sys.exit(run("sound check", run_session, ["--speech=off"]))
