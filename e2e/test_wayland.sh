#!/usr/bin/env bash
# The suite on Wayland. Debian's compositor, weston, runs inside Xvfb and takes its real pointer events;
# the programs run on it natively (QT_QPA_PLATFORM=wayland). Checked: the windows carry the app id of
# their desktop entries; a click on the maximise button that Qt's decorations draw on the fixed-size
# Info dialog leaves the program running; "Info" clicked while the launcher covers the open dialog
# brings the dialog to the front; the launcher starts an exercise; in a typing exercise the keys typed
# after "Start" reach its input box, its keyboard panel showing the next keys. On Wayland no program
# learns where the compositor put its windows, so the test finds them on the screen by colours of their own.
source "$E2E_LIB"
e2e_start_wayland

launcher_colour='#FFFFC0' # the launcher's client area, 657 x 558 pixels
heading_colour='#C00000'  # "Zerbo-Lernmodule", the heading of the Info dialog
white='#FFFFFF'           # the Info dialog, and the whole client area of a fresh Klick

read -r screen_width screen_height < <(e2e_screen_size)

# The pointer out of the way, so that it hides nothing a screenshot looks for.
park() { xdotool mousemove $((screen_width - 1)) $((screen_height - 1)); }

# Puts the box of COLOUR on the screen into seen (left top width height count); false if none shows.
seen=()
sees() {
  read -r -a seen < <(e2e_colour_box "$1")
  [ "${#seen[@]}" -eq 5 ]
}

# The launcher's client area, whole, at LEFT TOP if they are given.
launcher_at() {
  sees "$launcher_colour" && [ "${seen[2]}x${seen[3]}" = 657x558 ] || return 1
  [ -z "${1:-}" ] || [ "${seen[0]} ${seen[1]}" = "$1 $2" ]
}
heading_seen() { sees "$heading_colour" && [ "${seen[2]}x${seen[3]}" = 379x32 ]; }
heading_whole() { sees "$heading_colour" && [ "${seen[2]}x${seen[3]} ${seen[4]}" = "379x32 $heading_pixels" ]; }
heading_whole_at() { heading_whole && [ "${seen[0]} ${seen[1]}" = "$1 $2" ]; }
heading_hidden() { ! sees "$heading_colour"; }
white_at_least() { sees "$white" && [ "${seen[4]}" -ge "$1" ]; }
dialog_shown_afresh() { [ "$(grep -c 'set_title("Information")' "$log")" -gt "$dialogs_shown" ]; }
launcher_alive() { kill -0 "$launcher" 2>/dev/null && ! grep -q 'Protocol error' "$log"; }

# Moves the window under X,Y by DX,DY with weston's own binding (Super and the left button), which
# needs no answer from the program.
drag_window() {
  local x=$1 y=$2 dx=$3 dy=$4 step
  xdotool mousemove "$x" "$y" keydown super mousedown 1
  for step in 1 2 3 4; do xdotool mousemove $((x + dx * step / 4)) $((y + dy * step / 4)); done
  xdotool mouseup 1 keyup super
  park
}

# The launcher under the reaper, so that the exercise it starts detached is ended with it.
WAYLAND_DEBUG=client e2e_start_reaped "$E2E_BIN/Pultino" "$E2E_BIN"
log=$E2E_LAST_LOG
launcher=$E2E_PROGRAM_PID
park

e2e_wait_until 30 launcher_at || e2e_fail "the launcher window did not appear"
lx=${seen[0]} ly=${seen[1]}
e2e_wait_until 5 grep -q 'set_app_id("example.pultino.Pultino")' "$log" ||
  e2e_fail "the launcher's app id is not example.pultino.Pultino: $(grep -o 'set_app_id([^)]*)' "$log")"

# Info from the menu bar, which lies above the client area.
xdotool mousemove $((lx + 15)) $((ly - 11)) click 1
park
e2e_wait_until 30 heading_seen || e2e_fail "the first Info showed no dialog: ${seen[*]}"
heading_pixels=${seen[4]}
hx=${seen[0]} hy=${seen[1]}

# The dialog's client area begins 18 pixels left of its heading and 19 above it; Qt's decoration puts
# the maximise button 15 pixels above the client area and 437 right of its left edge. The compositor
# would grant the request to a window that cannot grow, and disconnect the program at its next frame.
dialogs_shown=$(grep -c 'set_title("Information")' "$log")
xdotool mousemove $((hx - 18 + 437)) $((hy - 19 - 15)) click 1
park
e2e_wait_until 30 dialog_shown_afresh ||
  e2e_fail "the maximise request was not taken back by showing the dialog afresh"
e2e_wait_until 30 heading_whole || e2e_fail "the dialog is not whole after the maximise button: ${seen[*]}"
launcher_alive || e2e_fail "the launcher ended after a click on the dialog's maximise button"

# The dialog to a known place, then the launcher over it, raised with a click on its title bar.
drag_window $((seen[0] + 5)) $((seen[1] + 10)) $((220 - seen[0])) $((330 - seen[1]))
e2e_wait_until 30 heading_whole_at 220 330 || e2e_fail "the dialog could not be moved: ${seen[*]}"
e2e_wait_until 30 launcher_at || e2e_fail "the launcher is hidden"
lx=${seen[0]} ly=${seen[1]}
# A corner of the launcher outside the dialog (client area 202,311 to 676,662 with its decoration).
for corner in "5 5" "651 5" "5 552" "651 552"; do
  read -r cx cy <<<"$corner"
  x=$((lx + cx)) y=$((ly + cy))
  if [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ "$x" -lt "$screen_width" ] && [ "$y" -lt "$screen_height" ] &&
     { [ "$x" -lt 199 ] || [ "$x" -ge 679 ] || [ "$y" -lt 281 ] || [ "$y" -ge 665 ]; }; then
    break
  fi
done
drag_window "$x" "$y" $((160 - lx)) $((240 - ly))
e2e_wait_until 30 launcher_at 160 240 || e2e_fail "the launcher could not be moved: ${seen[*]}"
xdotool mousemove $((160 + 300)) $((240 - 23 - 15)) click 1
park
e2e_wait_until 30 heading_hidden || e2e_fail "the launcher does not cover the dialog: ${seen[*]}"

# The second Info: the open dialog comes to the front, whole.
xdotool mousemove $((160 + 15)) $((240 - 11)) click 1
park
e2e_wait_until 30 heading_whole || e2e_fail "the second Info left the dialog behind the launcher: ${seen[*]}"
[ -n "${E2E_KEEP:-}" ] && e2e_screenshot "$E2E_KEEP/wayland-info-in-front.png"
launcher_alive || e2e_fail "the launcher ended"

# The dialog out of the way, then the first tile's start label: Klick comes up, a white client area of
# 792 x 542 pixels less its button.
drag_window $((seen[0] + 5)) $((seen[1] + 10)) $((900 - seen[0])) $((800 - seen[1]))
e2e_wait_until 30 heading_whole_at 900 800 || e2e_fail "the dialog could not be moved away: ${seen[*]}"
! white_at_least 300000 || e2e_fail "the screen is white before Klick starts: ${seen[*]}"
xdotool mousemove $((160 + 116)) $((240 + 240)) click 1
park
e2e_wait_until 30 white_at_least 400000 || e2e_fail "the start label started no Klick window"
e2e_wait_until 5 grep -q 'set_app_id("example.pultino.Klick")' "$log" ||
  e2e_fail "Klick's app id is not example.pultino.Klick: $(grep -o 'set_app_id([^)]*)' "$log")"
[ -n "${E2E_KEEP:-}" ] && e2e_screenshot "$E2E_KEEP/wayland-klick.png"
launcher_alive || e2e_fail "the launcher ended"

# Zeichora: "Start" has the focus when its window opens. Its keyboard panel lights the next keys
# (#1A4FB5), or the backspace key in red (#B01E1E) after a wrong key: one key's box for the "w" of the
# first item, a wide one (Shift and C) for the "C" of the second, which comes only once the first item
# has been typed into the input box whole.
lit='#1A4FB5'
lit_wrong='#B01E1E'
one_key_lit() { sees "$lit" && [ "${seen[2]}" -lt $((seen[3] * 3 / 2)) ]; }
keys_apart_lit() { sees "$lit" && [ "${seen[2]}" -gt $((seen[3] * 3)) ]; }
WAYLAND_DEBUG=client e2e_start "$E2E_BIN/Zeichora"
zeichora=$E2E_LAST_PID
e2e_wait_until 30 grep -q 'set_title("Tastatur kennen lernen")' "$E2E_LAST_LOG" || e2e_fail "Zeichora did not open"
e2e_wait_until 30 grep -q 'wl_keyboard@[0-9]*\.enter' "$E2E_LAST_LOG" || e2e_fail "Zeichora did not get the keyboard"
xdotool key Return
e2e_wait_until 30 one_key_lit || e2e_fail "Start showed no keyboard with the W lit: ${seen[*]}"
xdotool type --delay 60 "wix"
e2e_wait_until 30 sees "$lit_wrong" || e2e_fail "the keys typed after Start did not reach the input box"
xdotool key --delay 60 BackSpace
e2e_wait_until 30 one_key_lit || e2e_fail "the backspace key did not reach the input box: ${seen[*]}"
xdotool type --delay 60 "ssbegierig"
xdotool key Return
e2e_wait_until 30 keys_apart_lit || e2e_fail "the first item did not reach the input box whole: ${seen[*]}"
[ -n "${E2E_KEEP:-}" ] && e2e_screenshot "$E2E_KEEP/wayland-zeichora.png"
kill -0 "$zeichora" 2>/dev/null || e2e_fail "Zeichora ended"
echo "PASS: on Wayland the app ids match the desktop entries, the maximise button does no harm, the second Info brings the dialog to the front, the launcher starts Klick, and in Zeichora the keys typed after Start reach the input box"
