# SPDX-License-Identifier: GPL-3.0-or-later
"""Orca for the checks, kept apart from any other Orca of the same user.

Orca's own launcher looks for every process named "orca" of the user: with --replace it kills
them all, without it it refuses to start while one runs. A blind developer's screen reader is
such a process. So this starts Orca through its launcher's own argument handling, but with the
search for other Orcas answering "none", and under a process name of its own, so that neither
kills the other: the player's `orca --replace` does not see this one either.
Usage: private_orca.py [orca's options...]
"""
import ctypes
import importlib.machinery
import importlib.util
import shutil
import sys

PROCESS_NAME = b"lexomir-orca"  # not "orca": the launcher matches that name exactly


def load_launcher():
    path = shutil.which("orca")
    if path is None:
        sys.exit("no orca program found")
    loader = importlib.machinery.SourceFileLoader("orca_launcher", path)
    launcher_spec = importlib.util.spec_from_loader("orca_launcher", loader)
    launcher = importlib.util.module_from_spec(launcher_spec)
    loader.exec_module(launcher)
    for name in ("otherOrcas", "setProcessName", "main"):
        if not callable(getattr(launcher, name, None)):
            # A launcher that finds other Orcas some other way could kill them: better not start.
            sys.exit(f"orca's launcher at {path} has no {name}(); not started")
    return launcher


def rename_process():
    PR_SET_NAME = 15
    libc = ctypes.CDLL(None, use_errno=True)
    libc.prctl(PR_SET_NAME, ctypes.c_char_p(PROCESS_NAME), 0, 0, 0)
    sys.argv[0] = PROCESS_NAME.decode()


def main():
    launcher = load_launcher()
    launcher.otherOrcas = lambda: []
    launcher.setProcessName = lambda name: rename_process()
    return launcher.main()


if __name__ == "__main__":
    sys.exit(main())
