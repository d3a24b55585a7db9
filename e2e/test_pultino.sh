#!/usr/bin/env bash
# The launcher in a real X server: a real click on a start label starts that exercise beside the
# launcher, from the build folder and from a copy in another folder started from a third current
# folder; with the exercise missing, a message box names it and the launcher stays.
source "$E2E_LIB"
e2e_start_x

title="ZERBO-Übungsprogramme - Auswahl"
klick_title="Maus-Klick-Übung"

# Clicks the start label of the first tile ("Klicken üben") of the launcher window $1, SHIFT pixels
# right of its middle. Two clicks in quick succession at one spot are a double-click, which starts one
# program, as on the desktop; two single clicks are made apart.
click_first_start_label() {
  local win=$1 shift=${2:-0} height menu
  height=$(xdotool getwindowgeometry "$win" | awk '/Geometry/ { split($2, a, "x"); print a[2] }')
  menu=$((height - 558)) # the client area is 558 pixels high; the menu bar lies above it
  e2e_click "$win" $((8 + 64 + 44 + shift)) $((menu + 8 + 224 + 8))
}

# Whether at least WANT visible windows are titled TITLE (at_least_windows TITLE WANT), or none
# (no_windows TITLE).
at_least_windows() { [ "$(e2e_count_windows "$1")" -ge "$2" ]; }
no_windows() { [ "$(e2e_count_windows "$1")" -eq 0 ]; }

# Started detached, the Klicks are not this shell's children: one that has ended may wait as a zombie
# until whoever adopted it collects it.
ended_or_zombie() { e2e_has_ended "$1" || [[ "$(ps -o stat= -p "$1" 2>/dev/null)" == Z* ]]; }

# Closes the Klick windows the launcher opened on this test's own X server, as a user closes them,
# and waits until each of their processes has ended. Only programs this test started have windows
# on its server.
close_klick_windows() {
  local win pid pids=()
  for win in $(xdotool search --onlyvisible --name "^${klick_title}\$" 2>/dev/null); do
    pid=$(xdotool getwindowpid "$win") || e2e_fail "no process id on the Klick window $win"
    pids+=("$pid")
    e2e_close "$win"
  done
  [ "${#pids[@]}" -gt 0 ] || e2e_fail "no Klick window to close"
  for pid in "${pids[@]}"; do
    e2e_wait_until 10 ended_or_zombie "$pid" || e2e_fail "Klick (process $pid) did not end when its window was closed"
  done
}

check_launcher_from() {
  local bin=$1 cwd=$2 before
  e2e_start "$bin/Pultino" "$cwd"
  local pid=$E2E_LAST_PID win
  win=$(e2e_wait_window "$title" 10 "$pid") || e2e_fail "the launcher window did not appear ($bin)"
  before=$(e2e_count_windows "$klick_title")
  click_first_start_label "$win"
  e2e_wait_until 10 at_least_windows "$klick_title" $((before + 1)) || e2e_fail "no Klick window after the click ($bin)"
  click_first_start_label "$win" 30
  e2e_wait_until 10 at_least_windows "$klick_title" $((before + 2)) || e2e_fail "a second click did not start a second Klick ($bin)"
  e2e_wait_window "$title" 1 "$pid" >/dev/null || e2e_fail "the launcher window went away ($bin)"
  kill -0 "$pid" || e2e_fail "the launcher ended ($bin)"
  e2e_close "$win"
  e2e_wait_exit "$pid" 10 || e2e_fail "the launcher did not end when closed"
  [ "$E2E_STATUS" -eq 0 ] || e2e_fail "the launcher ended with status $E2E_STATUS"
}

# From the build folder, started there.
check_launcher_from "$E2E_BIN" "$E2E_BIN"
close_klick_windows

# From a copy elsewhere, started from a third folder that holds a decoy Klick which must not run.
copy=$E2E_TMP/copy; third=$E2E_TMP/third
mkdir -p "$copy" "$third"
cp "$E2E_BIN/Pultino" "$E2E_BIN/Klick" "$copy/"
printf '#!/bin/sh\ntouch "%s/decoy-ran"\n' "$E2E_TMP" >"$third/Klick"; chmod +x "$third/Klick"
PATH="$third:.:$PATH" check_launcher_from "$copy" "$third"
close_klick_windows
[ ! -e "$E2E_TMP/decoy-ran" ] || e2e_fail "a program from the current folder or a relative path was started"

# With Klick missing: a message box titled "pultino", and the launcher stays and goes on working.
# The decoy in the current folder, on a relative path entry, must still not run.
rm "$copy/Klick"
PATH=".:$PATH" e2e_start "$copy/Pultino" "$third"
pid=$E2E_LAST_PID
win=$(e2e_wait_window "$title" 10 "$pid") || e2e_fail "the launcher did not start from the copy"
click_first_start_label "$win"
box=$(e2e_wait_window "pultino" 5 "$pid") || e2e_fail "no message box for the missing program"
e2e_keys "$box" Return
e2e_wait_until 5 no_windows pultino || e2e_fail "the message box did not close on Return"
kill -0 "$pid" || e2e_fail "the launcher ended after the missing program"
e2e_wait_window "$title" 2 "$pid" >/dev/null || e2e_fail "the launcher window is gone"
e2e_close "$win"
e2e_wait_exit "$pid" 10 || e2e_fail "the launcher did not end when closed"
[ ! -e "$E2E_TMP/decoy-ran" ] || e2e_fail "the missing program was looked for in the current folder"
echo "PASS: starts from its own folder only, one instance per click, survives a missing program"
