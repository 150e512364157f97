# SPDX-License-Identifier: GPL-3.0-or-later
"""The game as a player of another language meets it under Orca: a desktop whose LANG and LANGUAGE
are that language (its locale made in the session's folder), Orca speaking through the speech
service, and the game started from a fresh folder, played by keys through the main menu and its
count, the word list editor with its name box, the chooser with a list deleted, the options and a
number box, the board with a mark, a miss, a find and its own keys, the words to find and the exit
question.

Every text expected is the language's catalogue's, read from its .ts file; at the end no utterance
may hold an English text of the catalogue that the language translates, the game tells that
language as its locale, and the speech service Orca speaks through speaks it.
Usage (in a desktop session): LEXOMIR_LANGUAGE=de LEXOMIR_SOURCE_DIR=... orca_language_check.py
"""
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

LANGUAGE = os.environ["LEXOMIR_LANGUAGE"]
SOURCE_DIR = os.environ["LEXOMIR_SOURCE_DIR"]
# The locale each language's desktop has.
LOCALES = {"de": "de_DE", "el": "el_GR", "es": "es_ES", "fr": "fr_FR", "ru": "ru_RU"}
# The captions whose access keys the check presses.
ACCESS_KEYS = [("frmCreate", "&Remove"), ("frmCreate", "&Save"), ("frmOptions", "&Rows of letters (%1)..."),
               ("frmOptions", "&OK"), ("frmSearch", "&Puzzle")]


def desktop_in_language():
    """LANG and LANGUAGE of the language for Orca and the game, with a locale of the session's own:
    the machine needs none generated."""
    from session import WORK_DIR
    locales = os.path.join(WORK_DIR, "locale")
    name = f"{LOCALES[LANGUAGE]}.UTF-8"
    os.makedirs(locales)
    made = subprocess.run(["localedef", "-i", LOCALES[LANGUAGE], "-f", "UTF-8", os.path.join(locales, name)],
                          capture_output=True, text=True)
    if made.returncode not in (0, 1):  # 1: made, with warnings about the locale's sources
        sys.exit(f"FAIL the locale {name} could not be made: {made.stderr}")
    for variable in ("LC_ALL", "LC_MESSAGES", "LC_CTYPE"):
        os.environ.pop(variable, None)
    os.environ.update(LOCPATH=locales, LANG=name, LANGUAGE=LANGUAGE)


desktop_in_language()

from gi.repository import Gio, GLib  # noqa: E402 (after the locale: Orca's pieces read it as they load)

from orca_check import ORCA_LOG, orca, press, step, typed  # noqa: E402
from session import (WORK_DIR, application, arrows_to, check, fail, failures, focused, locate, log,  # noqa: E402
                     run, walk)


# Qt's plural rules for the languages the game ships: the index of the numerus form for n.
PLURAL = {
    "de": lambda n: 0 if n == 1 else 1,
    "el": lambda n: 0 if n == 1 else 1,
    "es": lambda n: 0 if n == 1 else 1,
    "fr": lambda n: 0 if n < 2 else 1,
    "ru": lambda n: 0 if n % 10 == 1 and n % 100 != 11 else 1 if 2 <= n % 10 <= 4 and not 12 <= n % 100 <= 14 else 2,
}


def plain(text):
    """A caption as a screen reader says it: its access key's ampersand left out."""
    return text.replace("&&", "\uffff").replace("&", "").replace("\uffff", "&")


class Catalogue:
    def __init__(self, path):
        self.forms = {}  # (context, source) -> the translation, or its numerus forms
        for context in ElementTree.parse(path).getroot().iter("context"):
            name = context.findtext("name")
            for message in context.iter("message"):
                translation = message.find("translation")
                forms = [form.text or "" for form in translation.findall("numerusform")] or [translation.text or ""]
                self.forms[(name, message.findtext("source"))] = forms

    def tr(self, context, source, *args, n=None):
        """The text the game shows for the source, its placeholders filled, as Orca says it."""
        forms = self.forms.get((context, source))
        if forms is None:
            fail(f"the catalogue has no {context} text {source!r}")
        text = forms[PLURAL[LANGUAGE](n)] if n is not None else forms[0]
        if n is not None:
            text = text.replace("%n", str(n))
        for i, arg in reversed(list(enumerate(args, 1))):
            text = text.replace(f"%{i}", str(arg))
        return plain(text)

    def access_letter(self, context, source):
        text = self.forms[(context, source)][0].replace("&&", "")
        return text[text.index("&") + 1].lower()

    def access_key(self, context, source):
        """Alt and the caption's access key, a Cyrillic or Greek letter named by its code point."""
        letter = self.access_letter(context, source)
        return f"alt+{letter}" if letter.isascii() else f"alt+U{ord(letter):04X}"

    def english(self):
        """The English texts the catalogue translates to something else, as patterns that find them
        in an utterance (a placeholder standing for any text)."""
        patterns = []
        for (context, source), forms in self.forms.items():
            source = plain(source)
            if all(plain(form).replace("%n", "%1") == source.replace("%n", "%1") for form in forms):
                continue
            parts = [re.escape(part.strip()) for part in re.split(r"%(?:\d|n)", source)]
            words = re.findall(r"[A-Za-z]{2,}", source)
            if len(words) < 2 and (len(words) == 0 or len(words[0]) < 4):
                continue  # a short word or a sign alone is no sign of English
            pattern = r".+?".join(part for part in parts if part)
            # Whole words only: "found" is not English inside another language's word.
            patterns.append((source, re.compile(r"(?<!\w)" + pattern + r"(?!\w)")))
        return patterns


CATALOGUE = Catalogue(os.path.join(SOURCE_DIR, "translations", f"lexomir_{LANGUAGE}.ts"))
tr = CATALOGUE.tr
ROWS = COLS = 20
grid = {}


def cell_pattern(row=None, col=None):
    """A cell as it is spoken ("h, row 2, column 3" in English), with its found and marked states."""
    place = re.escape(tr("Board", "%1, row %2, column %3", "\0", "\1", "\2"))
    place = place.replace("\0", "(.+?)").replace("\1", str(row) if row else r"(\d+)")
    place = place.replace("\2", str(col) if col else r"(\d+)")
    found, marked = re.escape(tr("Board", ", found")), re.escape(tr("Board", ", marked"))
    return rf"^{place}((?:{found})?(?:{marked})?)\.?$"


CELL = re.compile(cell_pattern())


def cell_of(text):
    """(letter, row, column) of a cell's text, or None."""
    match = CELL.match(text or "")
    return (match.group(1), int(match.group(2)), int(match.group(3))) if match else None


def cells_in(heard):
    return [cell_of(text) for text in heard if cell_of(text)]


def move(names, row, col, what=None):
    """A move of the cursor: one utterance, the cell reached, as the grid holds it."""
    what = what or f"{'+'.join(names)} to row {row}, column {col}"
    heard = step(names, cell_pattern(row, col), what)
    cells = cells_in(heard)
    check(len(cells) == 1, f"{what}: one cell expected, heard {heard}")
    if grid and cells:
        check(cells[0][0] == grid.get((row, col)), f"{what}: heard {cells[0][0]!r}, the grid holds {grid.get((row, col))!r}")
    return heard


def heard_in(heard, text, what):
    check(any(text in utterance for utterance in heard), f"{what}: {text!r} not heard: {heard}")


def exactly(text):
    return rf"^{re.escape(text)}\.?$"


def the_main_menu():
    heard = orca.expect(0, exactly(tr("frmChoose", "Play a Puzzle")), "the main menu opens on its first entry")
    heard_in(heard, tr("frmChoose", "Lexomir - Select Option"), "the main menu's title")
    log(f"ok   the main menu: {heard}")
    step(["Down", "Down", "Down"], exactly(tr("frmChoose", "Count Word Lists")), "the last entry")
    step(["Return"], re.escape(tr("frmChoose", "You have a total of %n word lists.", n=5)), "the count of word lists")
    step(["Return"], exactly(tr("frmChoose", "Count Word Lists")), "back in the main menu")


def the_editor():
    """A list typed, saved under a name, then deleted from the chooser, each step heard."""
    step(["Up", "Up"], exactly(tr("frmChoose", "Create Word List")), "the editor's entry")
    heard = step(["Return"], rf"^{re.escape(tr('frmCreate', 'Word'))}\b", "the editor opens on the word box")
    heard_in(heard, tr("frmCreate", "Lexomir - Enter Words"), "the editor's title")
    typed("owl")
    step(["Return"], exactly(tr("frmCreate", "%1 added", "owl")), "Add tells the word added")
    step([CATALOGUE.access_key("frmCreate", "&Remove")], exactly(tr("frmCreate", "%1 removed, the list is empty", "owl")),
         "Remove tells the list empty")
    for word in ("owl", "bat"):
        typed(word)
        step(["Return"], exactly(tr("frmCreate", "%1 added", word)), f"{word} added")
    prompt = tr("frmCreate", "Please enter a name for this word list, using only letters, numbers, and spaces")
    heard = step([CATALOGUE.access_key("frmCreate", "&Save")], re.escape(prompt), "the name box")
    heard_in(heard, tr("frmCreate", "Save"), "the name box's title")
    typed("night")
    step(["Return"], re.escape(tr("frmCreate", "Your word list has been saved")), "the list saved")
    step(["Return"], exactly(tr("frmChoose", "Create Word List")), "back in the main menu")

    step(["Down", "Return"], exactly(tr("frmWords", "%1 - %n words", "animals", n=15)), "the chooser to edit")
    step(["Down", "Down", "Down"], exactly(tr("frmWords", "%1 - %n words", "night", n=2)), "the list saved, counted")
    heard = step(["Delete"], re.escape(tr("frmWords", "Are you sure you want to delete the %1 word list?", "night")),
                 "the delete question")
    heard_in(heard, tr("frmWords", "Delete Word List"), "the delete question's title")
    step(["Return"], re.escape(tr("frmWords", "The word list was deleted.")), "the list deleted")
    step(["Return"], exactly(tr("frmWords", "%1 - %n words", "school", n=14)), "back in the chooser")
    step(["Escape"], exactly(tr("frmChoose", "Edit Existing Word List")), "back in the main menu")


def the_options():
    step(["Up", "Up", "Return"], exactly(tr("frmWords", "%1 - %n words", "animals", n=15)), "the chooser on its first list")
    rows = tr("frmOptions", "&Rows of letters (%1)...", 20)
    heard = step(["Return"], rf"^{re.escape(rows)}", "the options dialog on Rows")
    heard_in(heard, tr("frmOptions", "Lexomir - Set Options"), "the options dialog's title")
    prompt = tr("frmOptions", "How many rows of letters would you like in the puzzle? The default is 20, minimum is 5, "
                "and maximum is 50")
    heard = step([CATALOGUE.access_key("frmOptions", "&Rows of letters (%1)...")], r"^20\b", "the rows box")
    heard_in(heard, tr("frmOptions", "Rows"), "the rows box's title")
    heard_in(heard, prompt, "the rows box's question")
    typed("60")
    heard = step(["Return"], r"^20\b", "60 in the rows box asks again")
    heard_in(heard, tr("frmOptions", "Rows must be 5 to 50.") + " " + prompt, "the rows box's reason")
    step(["Escape"], rf"^{re.escape(rows)}", "Escape leaves the rows box, back on Rows")


def read_grid(table_acc):
    table = table_acc.queryTable()
    for r in range(table.nRows):
        for c in range(table.nColumns):
            cell = cell_of(table.getAccessibleAt(r, c).name)
            if cell is not None:
                grid[(cell[1], cell[2])] = cell[0]


def the_board():
    key = CATALOGUE.access_key("frmOptions", "&OK")
    heard = step([key], cell_pattern(1, 1), "the board opens on its first cell")
    heard_in(heard, tr("frmSearch", "Puzzle"), "the board's name")
    _, table = focused()
    while table is not None and table.getRoleName() != "table":
        table = table.parent
    if table is None:
        fail("the board's grid is not in focus")
    read_grid(table)
    check(len(grid) == ROWS * COLS, f"the grid shows {len(grid)} letters, not {ROWS} x {COLS}")
    step(["space"], re.escape(tr("Board", ", marked")) + r"\.?$", "a first mark")
    move(["Right"], 1, 2)
    step(["space"], exactly(tr("Board", "No word found there.")), "a miss")


def walk_to(row, col, target):
    for key, row, col in arrows_to(row, col, target):
        move([key], row, col)
    return target


def the_words_and_a_find():
    heard = step(["ctrl+w"], r"\b15\b", "the words to find")
    heard_in(heard, tr("frmSearch", "Word List - Words Remaining"), "the words list's title")
    words = [acc.name for acc in walk(focused()[0]) if acc.getRoleName() == "list item"]
    check(len(words) == 15, f"the words list shows {words}")
    move(["Escape"], 1, 2, "back on the board after the list")
    word = words[-1]
    ends = locate(grid, word)
    if ends is None:
        fail(f"{word!r} is not in the grid read through the screen reader")
    position = walk_to(1, 2, ends[0])
    step(["space"], re.escape(tr("Board", ", marked")) + r"\.?$", "the first letter marked")
    walk_to(*position, ends[1])
    heard = step(["space"], re.escape(tr("Board", "Correct! You found the word %1!", word)), "the found message")
    heard = move(["Return"], *ends[1], "back on the board after the message")
    heard_in(heard, tr("Board", "%n words left", n=14), "the words left after a find")
    check(tr("Board", ", found") in heard[-1], f"the last letter of the word not read as found: {heard}")
    return ends[1]


def pattern(context, source, *args):
    """The text as a pattern, an argument None standing for any text."""
    marks = [f"\ue000{i}" if arg is None else arg for i, arg in enumerate(args)]
    text = re.escape(tr(context, source, *marks))
    for i, arg in enumerate(args):
        if arg is None:
            text = text.replace(re.escape(f"\ue000{i}"), ".+?")
    return text


def the_board_keys(cell):
    """From the last letter found: where the game stands, the time, a mark taken back, letters
    larger and back, the save and print dialogs, the Puzzle menu, the braille box, a letter the
    grid lacks and a go-to."""
    step(["ctrl+i"], pattern("Board", "%1. %2 of %3 words found", None, 1, 15), "the status key")
    step(["ctrl+t"], re.escape(tr("Board", "You have as much time as necessary to complete this puzzle.")), "the time key")
    move(["Return"], *cell, "back on the board after the time")
    step(["BackSpace"], exactly(tr("frmSearch", "No mark to take back")), "no mark to take back")
    step(["space"], re.escape(tr("Board", ", marked")) + r"\.?$", "a mark")
    step(["BackSpace"], exactly(tr("frmSearch", "Mark taken back")), "the mark taken back")
    step(["ctrl+equal"], exactly(tr("Board", "Letters %1%", 125)), "larger letters")
    step(["ctrl+0"], exactly(tr("Board", "Letters at their normal size")), "the normal size")
    # The save and print dialogs are Qt's; what the game tells in them is its own.
    step(["ctrl+s"], pattern("OutputDialogs", "Saving in the folder %1.", None), "the save dialog says its folder")
    move(["Escape"], *cell, "back on the board after the save dialog")
    step(["ctrl+p"], pattern("OutputDialogs", "%1: the puzzle is written to the PDF file %2.", None, None),
         "the print dialog says what the puzzle goes to")
    move(["Escape"], *cell, "back on the board after the print dialog")
    step([CATALOGUE.access_key("frmSearch", "&Puzzle")], exactly(tr("frmSearch", "&Words To Find")), "the Puzzle menu")
    move(["Escape"], *cell, "back on the board after the Puzzle menu")
    heard = step(["ctrl+b"], r"^23\b", "the braille lines box")
    heard_in(heard, tr("output", "Lines Per Page"), "the braille lines box's title")
    heard_in(heard, tr("output", "How many lines on your braille page? If you are unsure, try the default by pressing "
                                 "enter"), "the braille lines box's question")
    move(["Escape"], *cell, "back on the board after the braille lines box")
    missing = [letter for letter in "abcdefghijklmnopqrstuvwxyz" if all(v.lower() != letter for v in grid.values())]
    if missing:
        step([missing[0]], exactly(tr("Board", "No %1 in this puzzle", missing[0])), f"typing {missing[0]!r}, in no cell")
    prompt = tr("frmSearch", "Which cell? Type its row and its column, for example 4, 10. Rows go from 1 to %1, "
                "columns from 1 to %2.", ROWS, COLS)
    heard = step(["ctrl+g"], re.escape(prompt), "the go-to box")
    heard_in(heard, tr("frmSearch", "Go To Cell"), "the go-to box's title")
    typed("2, 3")
    move(["Return"], 2, 3, "the go-to box moves the cursor")


def the_exit_question():
    heard = step(["Escape"], re.escape(tr("frmSearch", "Really exit this word search?")), "the exit question")
    heard_in(heard, tr("frmSearch", "Confirmation"), "the exit question's title")
    # Its buttons are Qt's, in the language even where Qt has no catalogue of its own.
    yes = tr("QPlatformTheme", "&Yes")
    check(any(text.startswith(yes + " ") for text in heard), f"the exit question's {yes!r} button not heard: {heard}")
    step(["Return"], exactly(tr("frmChoose", "Play a Puzzle")), "Yes leaves for the main menu")


def the_locale_told():
    """The game tells the interface's language as its locale. Qt answers it for the application as a
    whole (its Locale), not for each object (get_object_locale gives nothing)."""
    app = application()
    address = subprocess.run(["dbus-send", "--session", "--print-reply=literal", "--dest=org.a11y.Bus", "/org/a11y/bus",
                              "org.a11y.Bus.GetAddress"], capture_output=True, text=True, check=True).stdout.strip()
    flags = Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION
    bus = Gio.DBusConnection.new_for_address_sync(address, flags, None, None)
    answer = bus.call_sync(app.app.bus_name, app.path, "org.freedesktop.DBus.Properties", "Get",
                           GLib.Variant("(ss)", ("org.a11y.atspi.Application", "Locale")), None,
                           Gio.DBusCallFlags.NONE, 5000, None)
    told = answer.unpack()[0]
    check(told.split("_")[0] == LANGUAGE, f"the game tells the locale {told!r}")
    log(f"ok   the locale told: {told!r}")


def session():
    the_main_menu()
    the_locale_told()
    the_editor()
    the_options()
    the_board()
    the_board_keys(the_words_and_a_find())
    the_exit_question()
    press("Escape")


# Orca's log of its speech service: its own language and the one the service answers.
SPEECH_SERVICE = re.compile(r"ORCA rate .*, language (\S*), punctuation.*\n.*SD rate .*, language (\S*)")


def no_english(spoken):
    """No utterance holds an English text of the catalogue where the language has its own."""
    patterns = CATALOGUE.english()
    for text in spoken:
        for source, pattern in patterns:
            check(not pattern.search(text), f"English heard: {text!r} holds {source!r}")
    log(f"ok   no English among {len(spoken)} utterances ({len(patterns)} English texts looked for)")


def speech_service_language(log_text):
    languages = set(SPEECH_SERVICE.findall(log_text))
    check(languages and all(orca_language == LANGUAGE and served.split("-")[0] == LANGUAGE
                            for orca_language, served in languages),
          f"the speech service's language: {sorted(languages) or 'not in the log'}")
    log(f"ok   the speech service speaks {sorted(languages)}")


def keyboard_with(letters):
    """The desktop's keyboard with a key of its own for each letter, as a keyboard of the language
    has one (a key the keyboard lacks, xdotool maps for a moment only, and the game may read the
    key after the mapping is gone)."""
    path = os.path.join(WORK_DIR, "keymap.xkb")
    subprocess.run(["xkbcomp", "-xkb", os.environ["DISPLAY"], path], check=True, capture_output=True)
    keymap = open(path, encoding="utf-8").read()
    codes = re.search(r"xkb_keycodes[^{]*\{(.*?)\n\};", keymap, re.S).group(1)
    symbols = re.search(r"xkb_symbols[^{]*\{(.*?)\n\};", keymap, re.S)
    used = set(re.findall(r"key\s+<(\w+)>", symbols.group(1)))
    free = [name for name in re.findall(r"^\s*<(\w+)>\s*=\s*\d+;", codes, re.M) if name not in used]
    if len(free) < len(letters):
        fail(f"the keyboard has no room for the letters {letters}")
    keys = "".join(f"\n    key <{name}> {{ [ U{ord(letter):04X} ] }};" for name, letter in zip(free, letters))
    with open(path, "w", encoding="utf-8") as changed:
        changed.write(keymap[:symbols.end(1)] + keys + keymap[symbols.end(1):])
    subprocess.run(["xkbcomp", path, os.environ["DISPLAY"]], check=True, capture_output=True)


def main():
    letters = sorted({CATALOGUE.access_letter(*caption) for caption in ACCESS_KEYS} - set("abcdefghijklmnopqrstuvwxyz"))
    if letters:
        keyboard_with(letters)
    try:
        orca.start(speech=True)
    except Exception:
        log("orca language check: Orca could not start")
        return 1
    try:
        status = run(f"orca language check ({LANGUAGE})", session)
    finally:
        orca.stop()
    no_english([text for _, text in orca.spoken])
    speech_service_language(open(ORCA_LOG, encoding="utf-8", errors="replace").read())
    return 1 if failures else status


if __name__ == "__main__":
    sys.exit(main())
