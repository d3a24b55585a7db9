#!/usr/bin/env bash
# The launcher and Zeichora as a screen reader meets them on the accessibility bus (screen_reader.py):
# every start control and picture of the launcher takes the focus with Tab in the tiles' order and starts
# its program with Return and with a screen reader's press; Zeichora's window is a frame, its input box
# takes the focus before its text changes after Start, Weiter and "Eingabe wiederholen", carries the item
# and its hint in its description and says when the input is wrong. Needs dbus-daemon, at-spi2-core and
# python3-pyatspi besides Xvfb and xdotool.

source "$E2E_LIB"
# A private session bus for this test alone, ended with it.
e2e_own_bus "${BASH_SOURCE[0]}" "$@"
e2e_start_x
e2e_start_a11y
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || e2e_fail "pyatspi (package python3-pyatspi) is missing"

# The launcher starts its exercises from its own folder; they end with the reaper.
e2e_start_reaped "$E2E_BIN/Pultino"
e2e_wait_window "ZERBO-Übungsprogramme - Auswahl" 20 >/dev/null || e2e_fail "the launcher's window did not appear"
/usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/screen_reader.py" || e2e_fail "the screen reader's walk failed"
