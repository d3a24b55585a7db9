#!/usr/bin/env bash
# What the screen reader Orca 43, at its defaults, says to a blind learner on a German desktop, driven with keys
# only (orca_hoert.py): the launcher's first tile, and in the typing exercises the instructions when the window
# opens, each item, a wrong key with the keys that put it right (once), the keys on F3, a right input, Texlauf's
# error count and result, Normelo's solution after "?", and on an English layout the keyboard window's notice.
# Needs orca, speech-dispatcher, dbus-daemon, at-spi2-core, openbox and x11-xkb-utils besides Xvfb and xdotool.

source "$E2E_LIB"
source "$(dirname "${BASH_SOURCE[0]}")/orca.sh"
# A private session bus for this test alone, ended with it.
e2e_own_bus "${BASH_SOURCE[0]}" "$@"
e2e_start_x
# Orca and its speech server end before the X server and the bus.
trap 'e2e_stop_orca; e2e_cleanup' EXIT
e2e_german_desktop
e2e_start_a11y
e2e_start_orca
/usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/orca_hoert.py" "$E2E_ORCA_SPEECH" "$E2E_BIN" "$E2E_TMP" \
  || e2e_fail "Orca did not say what the window shows"
