# SPDX-License-Identifier: GPL-3.0-or-later
"""A whole session of the game, driven by key presses and read through the accessibility bus only.

Every step waits until the screen reader would announce what the player expects: the window that
has the focus, the control or cell in focus, or the text of a message box.
"""
import os
import subprocess
import sys

from session import (GAME_DIR, cell_position, check, focused, keys, locate, log, read_grid, run, texts, type_text,
                     wait_for, walk, windows)


def expect_focus(window_name, focus_name=None, what=None):
    def seen():
        window, acc = focused()
        if window is None or window.name != window_name:
            return None
        if focus_name is not None and not (acc.name or "").startswith(focus_name):
            return None
        return acc

    acc = wait_for(what or f"focus in {window_name!r} on {focus_name!r}", seen)
    log(f"ok   {window_name!r} focus on {acc.getRoleName()} {acc.name!r}")
    return acc


def expect_message(text, title="Lexomir"):
    # A message box is named by its title and its text, so that a braille display shows the text;
    # an input box by its title.
    names = (title, f"{title}: {text}")

    def seen():
        for window in windows():
            if window.name in names and text in texts(window):
                window_with_focus, _ = focused()
                return window_with_focus is not None and window_with_focus.name == window.name
        return None

    wait_for(f"message {text!r}", seen)
    log(f"ok   message {title!r}: {text!r}")


def run_session():
    # The main menu opens with the focus on its first entry.
    expect_focus("Lexomir - Select Option", "Play a Puzzle")

    # Count Word Lists.
    keys("Down", "Down", "Down", "Return")
    expect_message("You have a total of 5 word lists.")
    keys("Return")
    expect_focus("Lexomir - Select Option", "Count Word Lists")

    create_and_delete_a_list()
    play_a_puzzle()

    # Escape in the main menu ends the game at once.
    keys("Escape")


def create_and_delete_a_list():
    # Create Word List: two words typed and added with Enter, saved under a new name.
    keys("Up", "Up", "Return")
    expect_focus("Lexomir - Enter Words")
    type_text("owl")
    keys("Return")
    type_text("Bat")
    keys("Return")
    keys("alt+s")
    expect_message("Please enter a name for this word list, using only letters, numbers, and spaces", "Save")
    type_text("night")
    keys("Return")
    expect_message("Your word list has been saved")
    keys("Return")
    expect_focus("Lexomir - Select Option", "Create Word List")
    if not os.path.exists(os.path.join(GAME_DIR, "night.wds")):
        check(False, "night.wds was not written")
    elif open(os.path.join(GAME_DIR, "night.wds"), "rb").read() != b"owl\r\nbat\r\n":
        check(False, "night.wds does not hold owl and bat")

    # Edit Existing Word List: the new list is there with its count; Delete removes it.
    keys("Down", "Return")
    expect_focus("Lexomir - Select Word List", "animals - 15 words")
    keys("Down", "Down", "Down")
    expect_focus("Lexomir - Select Word List", "night - 2 words")
    keys("Delete")
    expect_message("Are you sure you want to delete the night word list?", "Delete Word List")
    keys("Return")
    expect_message("The word list was deleted.")
    keys("Return")
    expect_focus("Lexomir - Select Word List", "school - 14 words")
    keys("Escape")
    expect_focus("Lexomir - Select Option", "Edit Existing Word List")
    if os.path.exists(os.path.join(GAME_DIR, "night.wds")):
        check(False, "night.wds was not deleted")


def focused_cell():
    _, acc = focused()
    if acc is None or "row" not in (acc.name or ""):
        return None
    return acc


def walk_to(target):
    """Moves the cursor with the arrow keys, listening to each cell it reaches."""
    for _ in range(200):
        cell = wait_for("a focused letter cell", focused_cell)
        row, col = cell_position(cell.name)
        if (row, col) == target:
            return
        key = "Down" if row < target[0] else "Up" if row > target[0] else "Right" if col < target[1] else "Left"
        before = cell.name
        keys(key)
        wait_for(f"the cursor to leave {before!r}", lambda: (focused_cell() or cell).name != before)
    check(False, f"could not reach {target}")


def pdf_text(path):
    return subprocess.run(["pdftotext", "-layout", path, "-"], capture_output=True, text=True).stdout


def print_to(pdf):
    """Picks the PDF printer's output file in the print dialog and prints."""
    expect_focus("Print", None, "the print dialog")
    output = wait_for("the print dialog's output file box", lambda: next(
        (acc for acc in walk(focused()[0]) if acc.getRoleName() == "text" and acc.name == "Output file:"), None))
    output.queryComponent().grabFocus()
    keys("ctrl+a")
    type_text(pdf)
    keys("Return")


def save_print_and_braille():
    # Save: the file dialog takes a typed path; Yes puts the word list in a file of its own.
    saved = os.path.join(GAME_DIR, "animals.txt")
    keys("ctrl+s")
    expect_focus("Save As", None, "the save dialog")
    keys("ctrl+a")
    type_text(saved)
    keys("Return")
    expect_message("Store word list in separate file? Choose yes to store word list in a different file, or no "
                   "to store the word list along with the puzzle in the same file.", "Question")
    keys("Return")
    expect_focus("Lexomir", None, "the board after saving")
    puzzle_file = os.path.join(GAME_DIR, "animals-puzzle.txt")
    if not (os.path.exists(saved) and os.path.exists(puzzle_file)):
        check(False, "saving did not write animals.txt and animals-puzzle.txt")
    elif not open(puzzle_file, "rb").read().startswith(b"***Lexomir Puzzle:\r\n\r\n"):
        check(False, "animals-puzzle.txt does not start with its header")
    else:
        log("ok   saved animals.txt and animals-puzzle.txt")

    # Print to a PDF file: the print dialog offers it when there is no printer.
    pdf = os.path.join(GAME_DIR, "puzzle.pdf")
    keys("ctrl+p")
    print_to(pdf)
    expect_focus("Select Font Size for Printing", "12 point")
    keys("Return")
    expect_message("Do you want to print a solution page as well? The solution page specifies where in the "
                   "puzzle the words can be found.", "Solution?")
    keys("Return")
    expect_focus("Lexomir", None, "the board after printing")
    text = wait_for("the printed PDF", lambda: os.path.exists(pdf) and pdf_text(pdf))
    for expected in ("Word List", "Puzzle", "Puzzle Solution", " is at row "):
        if expected not in text:
            check(False, f"the printed PDF lacks {expected!r}")
    log("ok   printed puzzle.pdf with its solution page")

    # Braille: the two page questions answered with Enter, then the same print dialog.
    os.remove(pdf)
    keys("ctrl+b")
    expect_message("How many lines on your braille page? If you are unsure, try the default by pressing enter",
                   "Lines Per Page")
    keys("Return")
    expect_message("What is your braille line length? If you are unsure, try the default by pressing enter",
                   "Line Length")
    keys("Return")
    print_to(pdf)
    expect_message("Do you want to print a solution page as well? The solution page specifies where in the "
                   "puzzle the words can be found.", "Solution?")
    keys("Tab", "Return")
    expect_focus("Lexomir", None, "the board after brailling")
    text = wait_for("the brailled PDF", lambda: os.path.exists(pdf) and pdf_text(pdf))
    if "Word List" not in text or "Puzzle Solution" in text:
        check(False, "the brailled PDF is not the puzzle without its solution")
    log("ok   brailled puzzle.pdf without a solution page")


def play_a_puzzle():
    # Play a Puzzle: the first list, the options as they come, OK.
    keys("Up", "Up", "Return")
    expect_focus("Lexomir - Select Word List", "animals - 15 words")
    keys("Return")
    expect_focus("Lexomir - Set Options", "Rows of letters (20)...")
    keys("Return")
    expect_message("How many rows of letters would you like in the puzzle? The default is 20, minimum is 5, "
                   "and maximum is 50", "Rows")
    keys("BackSpace")
    type_text("18")
    keys("Return")
    expect_focus("Lexomir - Set Options", "Rows of letters (18)...")
    keys("alt+o")

    # The board opens with the cursor on the first letter.
    first = expect_focus("Lexomir", None, "the board with the focus on a letter")
    cell = wait_for("the cursor on row 1, column 1", lambda: (focused_cell() and
                    cell_position(focused_cell().name) == (1, 1)) and focused_cell())
    log(f"ok   first cell {cell.name!r}")
    keys("Right")
    wait_for("row 1, column 2 after Right", lambda: focused_cell() and cell_position(focused_cell().name) == (1, 2))
    keys("Up")
    wait_for("the cursor still on row 1 after Up", lambda: focused_cell() and cell_position(focused_cell().name) == (1, 2))

    # The words to find, read from the list window.
    keys("ctrl+w")
    expect_focus("Word List - Words Remaining", "elephant")
    window, _ = focused()
    words = [acc.name for acc in walk(window) if acc.getRoleName() == "list item"]
    keys("Return")
    expect_focus("Lexomir", None, "the board again after the list")

    keys("ctrl+t")
    expect_message("You have as much time as necessary to complete this puzzle.")
    keys("Return")

    # Find one word the way a player does: read the letters, walk to its ends, mark both.
    _, table = focused()
    while table is not None and table.getRoleName() != "table":
        table = table.parent
    grid = read_grid(table)
    if len(grid) != 18 * 20:
        check(False, f"the grid shows {len(grid)} letters, not 18 x 20")
    word = words[-1]
    ends = locate(grid, word)
    if ends is None:
        check(False, f"{word!r} is not in the grid read through the screen reader")
        return
    walk_to(ends[0])
    keys("space")
    walk_to(ends[1])
    keys("space")
    expect_message(f"Correct! You found the word {word}!")
    keys("Return")

    expect_focus("Lexomir", None, "the board after the find")
    save_print_and_braille()

    # Leaving the puzzle asks first; Yes brings the main menu back as it was.
    expect_focus("Lexomir", None, "the board after the output commands")
    keys("Escape")
    expect_message("Really exit this word search?", "Confirmation")
    keys("Return")
    expect_focus("Lexomir - Select Option", "Play a Puzzle")


if __name__ == "__main__":
    # No screen reader runs here, so the game would speak for itself: through a speech service of
    # the session's, which (with no sound device) would outlive the session.
    sys.exit(run("blind player check", run_session, options=["--speech=off"]))
