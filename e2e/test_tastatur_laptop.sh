#!/usr/bin/env bash
# The keyboard panel as a senior sees it on a 1366 x 768 laptop at scale 1.5, German layout (setxkbmap de),
# openbox. Zeichora: a wrong key lights the backspace key in the wrong-input colour, and the keys are at
# least as tall as the typed text is high; Caps Lock pressed and released changes the lit keys of
# "UNESCO" (U alone, or Shift and U); switching to the German layout without dead keys brings a notice
# (the window grows by it) and switching back takes it away. Normelo: nothing of the solution is lit
# before "?", and after "?" and "Eingabe wiederholen" its keys are. The panel is found on the screen by
# its colours: the lit keys (#1A4FB5, or #B01E1E for a wrong input) and the little fingers' keys
# (#F3C4DA), which reach over all five rows. With E2E_KEEP set, screenshots go there.
E2E_SCREEN=1366x768x24
source "$E2E_LIB"
e2e_start_x
export QT_SCALE_FACTOR=1.5
e2e_german_desktop

lit='#1A4FB5'
lit_wrong='#B01E1E'
little_finger='#F3C4DA'
typed_wrong='#FF0000'

# Puts the box of COLOUR on the screen into seen (left top width height count); false if none shows.
seen=()
sees() {
  read -r -a seen < <(e2e_colour_box "$1")
  [ "${#seen[@]}" -eq 5 ]
}
keep() { [ -z "${E2E_KEEP:-}" ] || e2e_screenshot "$E2E_KEEP/$1.png"; }
client_height() { eval "$(xdotool getwindowgeometry --shell "$1")"; echo "$HEIGHT"; }
# The lit keys form one key's box (about as wide as high, one row), or a larger one (Shift and a letter).
one_key_lit() { sees "$lit" && [ "${seen[2]}" -lt $((seen[3] * 3 / 2)) ] && [ "${seen[3]}" -le "$key" ]; }
keys_apart_lit() { sees "$lit" && { [ "${seen[2]}" -gt $((seen[3] * 3 / 2)) ] || [ "${seen[3]}" -gt $((key * 3 / 2)) ]; }; }
nothing_lit() { ! sees "$lit" && ! sees "$lit_wrong"; }

e2e_start "$E2E_BIN/Zeichora"
pid=$E2E_LAST_PID
win=$(e2e_wait_window "Tastatur kennen lernen" 10 "$pid") || e2e_fail "the Zeichora window did not appear"
before=$(client_height "$win")
# "Start" has the focus when the window opens.
e2e_keys "$win" Return
e2e_wait_until 10 sees "$little_finger" || e2e_fail "no keyboard at Start"
# The little fingers' keys reach from the top row to the bottom one: five keys high.
key=$((seen[3] / 5))
board_right=$((seen[0] + seen[2]))
window_height=$(client_height "$win")
[ "$window_height" -gt "$before" ] || e2e_fail "the window did not grow at Start: $before, then $window_height"

# A wrong beginning, with letters that reach from the top of the line to the bottom.
e2e_type "$win" "Äg("
e2e_wait_until 10 sees "$lit_wrong" || e2e_fail "no key lit in the wrong-input colour after a wrong key"
keep laptop-falsch
# The backspace key: two keys wide, at the right end of the top row.
backspace=("${seen[@]}")
[ "${backspace[2]}" -gt $((backspace[3] * 3 / 2)) ] ||
  e2e_fail "the key lit after a wrong key is not the backspace key: ${backspace[*]}"
[ $((board_right - backspace[0] - backspace[2])) -lt $((key / 2)) ] ||
  e2e_fail "the key lit after a wrong key is not at the right end of the keyboard: ${backspace[*]}, right end $board_right"
! sees "$lit" || e2e_fail "a key of the target is lit while the input is wrong"
sees "$typed_wrong" || e2e_fail "the wrong input does not show in red"
text=${seen[3]}
echo "keys $key px high (device pixels), typed text $text px high"
[ "$key" -ge "$text" ] || e2e_fail "the keys ($key px) are lower than the typed text ($text px)"

# Deleted again: the keys of the target come back.
e2e_keys "$win" BackSpace BackSpace BackSpace
e2e_wait_until 10 sees "$lit" || e2e_fail "no key lit once the wrong input was deleted"
! sees "$lit_wrong" || e2e_fail "the backspace key is still lit after the input was deleted"

# Items 0 and 1, then "UNESCO": Shift and U are lit, then with Caps Lock U alone, then Shift and U again.
e2e_type "$win" "wissbegierig"
e2e_keys "$win" Return
sleep 0.5
e2e_type "$win" "Computer"
e2e_keys "$win" Return
e2e_wait_until 10 keys_apart_lit || e2e_fail "Shift and U are not lit for the first letter of UNESCO: ${seen[*]}"
xdotool key Caps_Lock
e2e_wait_until 10 one_key_lit || e2e_fail "with Caps Lock on, U is not lit alone: ${seen[*]}"
keep laptop-feststelltaste
xdotool key Caps_Lock
e2e_wait_until 10 keys_apart_lit || e2e_fail "with Caps Lock off again, Shift and U are not lit: ${seen[*]}"

# The German layout without dead keys: a notice comes above the keyboard, and goes with the layout.
grown() { [ "$(client_height "$win")" -gt "$window_height" ]; }
setxkbmap de nodeadkeys || e2e_fail "setxkbmap de nodeadkeys failed"
e2e_wait_until 10 grown || e2e_fail "no notice about the layout without dead keys"
keep laptop-ohne-akzenttasten
setxkbmap de
e2e_wait_until 10 eval '[ "$(client_height "$win")" -eq "$window_height" ]' ||
  e2e_fail "the notice stayed after the switch back to the German layout"
e2e_close "$win"
e2e_wait_exit "$pid" 10 || e2e_fail "Zeichora did not end when its window was closed"

# Normelo: the solution of the first task stays hidden until "?".
e2e_start "$E2E_BIN/Normelo"
pid=$E2E_LAST_PID
win=$(e2e_wait_window "Übungen zur DIN 5008" 10 "$pid") || e2e_fail "the Normelo window did not appear"
e2e_keys "$win" Return
e2e_wait_until 10 sees "$little_finger" || e2e_fail "no keyboard at Start in Normelo"
e2e_type "$win" "Schulze "
sleep 0.5
nothing_lit || e2e_fail "a key of the hidden solution is lit: ${seen[*]}"
keep normelo-vor-loesung
# "?" from the keyboard: after the input box come "Eingabe wiederholen", "Info" and "?".
e2e_keys "$win" Tab Tab Tab space
sleep 0.5
nothing_lit || e2e_fail "keys are lit while the solution stands in the box: ${seen[*]}"
keep normelo-nach-loesung
# The focus is on "Eingabe wiederholen"; after it, the solution is typed key by key.
e2e_keys "$win" space
e2e_type "$win" "Schulze "
e2e_wait_until 10 sees "$lit" || e2e_fail "no key of the solution lit after \"Eingabe wiederholen\""
keep normelo-wiederholt
e2e_close "$win"
e2e_wait_exit "$pid" 10 || e2e_fail "Normelo did not end when its window was closed"
echo "ok"
