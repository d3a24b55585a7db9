#!/usr/bin/env bash
# Klick in a real X server: a miss on the free background brings the message box, Return answers it,
# the exercise goes on, and closing the window as a window manager does ends the program with 0.
source "$E2E_LIB"
e2e_start_x

e2e_start "$E2E_BIN/Klick"
pid=$E2E_LAST_PID
win=$(e2e_wait_window "Maus-Klick-Übung" 10 "$pid") || e2e_fail "the Klick window did not appear"

# The button starts in the middle; the bottom-left corner of the client area is free background.
e2e_click "$win" 20 520
box=$(e2e_wait_window "Klick" 5 "$pid") || e2e_fail "no message box after a miss"
e2e_keys "$box" Return
no_message_box() { [ "$(e2e_count_windows Klick)" -eq 0 ]; }
e2e_wait_until 5 no_message_box || e2e_fail "the message box did not close on Return"
kill -0 "$pid" 2>/dev/null || e2e_fail "Klick ended after the message box"
e2e_wait_window "Maus-Klick-Übung" 2 "$pid" >/dev/null || e2e_fail "the exercise window is gone"

e2e_close "$win"
e2e_wait_exit "$pid" 10 || e2e_fail "Klick did not end after its window was closed"
[ "$E2E_STATUS" -eq 0 ] || e2e_fail "Klick ended with status $E2E_STATUS"
echo "PASS: miss message, Return, still running, closed with status 0"
