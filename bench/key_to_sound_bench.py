# SPDX-License-Identifier: GPL-3.0-or-later
"""Key to sound, interleaved: in each round every subject gets its keys in turn, while the sink's
monitor is recorded, and each key's sound is found in the recording by its waveform. Prints, for
each subject, how many keys were silent or wrong, and the median and 95th percentile of the time
from the key to the sound's first sample."""
import os
import random
import subprocess
import sys
import time

from listening import Keyboard, Recorder, Sound, hear, load_sound, percentile
from session import GAME_DIR, log, start_game
import sound_check

ROUNDS = int(os.environ.get("LEXOMIR_BENCH_ROUNDS", "8"))
PROGRAM = os.environ["LEXOMIR_KEY_SOUND_PROGRAM"]
KEYS = 25  # keys for each subject in a round
GAP = 0.150
PAPLAY_KEYS = 8  # paplay plays each sound whole: its keys are spaced past the longest letter
PAPLAY_GAP = 0.6


def window_of(title):
    deadline = time.monotonic() + 30
    while time.monotonic() < deadline:
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"],
                               capture_output=True, text=True).stdout.split()
        if found:
            return found[0]
        time.sleep(0.1)
    raise RuntimeError(f"no window {title!r}")


def activate(window):
    subprocess.run(["xdotool", "windowactivate", "--sync", window], check=True)
    time.sleep(0.4)


def main():
    with open(os.path.join(GAME_DIR, sound_check.LIST_NAME + ".wds"), "w", newline="") as words:
        words.write("".join(word + "\r\n" for word in sound_check.WORDS))
    game = start_game(["--speech=off"])
    keyboard = Keyboard()
    grid = sound_check.open_board(keyboard)
    rows, cols = max(r for r, _ in grid), max(c for _, c in grid)
    programs = []
    for mode, output in (("effect", None), ("stream", None), ("stream", "qt")):
        env = dict(os.environ)
        if output:
            env["LEXOMIR_SOUND_OUTPUT"] = output
        programs.append(subprocess.Popen([PROGRAM, mode, GAME_DIR], env=env))
    windows = {
        "game": window_of("Lexomir"),
        "QSoundEffect": window_of("key sound effect"),
        "player, PulseAudio client": window_of("key sound stream"),
        "player, Qt audio sink": window_of("key sound stream qt"),
    }
    letters = [chr(c) for c in range(ord("a"), ord("z") + 1)]
    sounds = {name: Sound(name, load_sound(os.path.join(GAME_DIR, name + ".wav"))) for name in letters}
    recorder = Recorder()
    recorder.wait_started()
    rng = random.Random(40)
    # Each subject's keys, a batch a round: a batch's last key is heard up to a slack after it, not up
    # to the next round.
    sent = {name: [] for name in list(windows) + ["paplay"]}
    at = (1, 1)
    players = []
    for round_number in range(ROUNDS):
        order = list(windows) + ["paplay"]
        rng.shuffle(order)
        for subject in order:
            if subject == "paplay":
                next_time = time.monotonic() + 0.3
                batch = []
                for _ in range(PAPLAY_KEYS):
                    letter = rng.choice(letters)
                    while time.monotonic() < next_time:
                        time.sleep(0.001)
                    started = time.monotonic()
                    players.append(subprocess.Popen(["paplay", os.path.join(GAME_DIR, letter + ".wav")]))
                    batch.append((started, letter))
                    next_time += PAPLAY_GAP
                sent[subject].append(batch)
                time.sleep(0.8)
                continue
            activate(windows[subject])
            player = sound_check.Player(grid, keyboard)
            if subject == "game":
                moves = sound_check.snake(at, rows, cols, KEYS)
                player.moves(moves, GAP)
                at = moves[-1][1]
            else:
                for _ in range(KEYS):
                    letter = rng.choice(letters)
                    player.play(letter, letter, GAP)
            sent[subject].append(player.sent)
            time.sleep(0.8)
        log(f"round {round_number + 1} of {ROUNDS}")
    time.sleep(1.0)
    recording, times = recorder.samples()
    recorder.stop()
    for process in players + programs:
        if process.poll() is None:
            process.terminate()
        process.wait()
    medians = {}
    log(f"{'subject':28} {'keys':>5} {'silent/wrong':>13} {'median ms':>10} {'p95 ms':>8}")
    for subject, batches in sent.items():
        heard = [h for batch in batches for h in hear(recording, times, batch, sounds)]
        latencies = [h.latency_ms for h in heard if h.ok()]
        medians[subject] = percentile(latencies, 50)
        log(f"{subject:28} {len(heard):5d} {len(heard) - len(latencies):13d} {percentile(latencies, 50):10.1f} "
            f"{percentile(latencies, 95):8.1f}")
    log(f"game / QSoundEffect median: {medians['game'] / medians['QSoundEffect']:.2f}; "
        f"game / paplay median: {medians['game'] / medians['paplay']:.2f}")
    subprocess.run(["xdotool", "key", "Escape"])
    time.sleep(0.5)
    subprocess.run(["xdotool", "key", "Return"])
    time.sleep(0.5)
    subprocess.run(["xdotool", "key", "Escape"])
    try:
        game.wait(timeout=10)
    except subprocess.TimeoutExpired:
        game.kill()
    return 0


if __name__ == "__main__":
    sys.exit(main())
