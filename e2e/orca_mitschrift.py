#!/usr/bin/python3
# Runs Orca exactly as /usr/bin/orca, with its arguments, except that the debug file named by
# --debug-file=FILE is written line by line: Orca never flushes it, and a test reads what Orca speaks
# (its "SPEECH OUTPUT:" lines) while Orca runs.
import builtins
import runpy
import sys

ORCA = "/usr/bin/orca"
mitschrift = next((a.split("=", 1)[1] for a in sys.argv[1:] if a.startswith("--debug-file=")), None)
if not mitschrift:
    sys.exit("orca_mitschrift.py: --debug-file=FILE is missing")

_open = builtins.open


def _open_zeilenweise(file, mode="r", *args, **kwargs):
    if file == mitschrift and "w" in mode:
        return _open(file, mode, buffering=1, encoding="utf-8", errors="replace")
    return _open(file, mode, *args, **kwargs)


builtins.open = _open_zeilenweise
sys.argv[0] = ORCA
runpy.run_path(ORCA, run_name="__main__")
