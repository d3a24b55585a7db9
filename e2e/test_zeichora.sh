#!/usr/bin/env bash
# Zeichora in a real X server: after "Start" and typing item 0, Return on the focused "Weiter" shows the
# next item; a second Return lands in the input box and changes nothing. Item 1 goes on the same way.
# Closing the window ends the program with status 0.
source "$E2E_LIB"
e2e_start_x

e2e_start "$E2E_BIN/Zeichora"
pid=$E2E_LAST_PID
win=$(e2e_wait_window "Tastatur kennen lernen" 10 "$pid") || e2e_fail "the Zeichora window did not appear"
eval "$(xdotool getwindowgeometry --shell "$win")"
[ "$WIDTH" -eq 440 ] && [ "$HEIGHT" -eq 287 ] || e2e_fail "client area is ${WIDTH}x$HEIGHT, not 440x287"

shot() { import -window "$win" "$E2E_TMP/$1.png"; }
# Differing pixels of two screenshots in one region (window pixels).
differing() {
  convert "$E2E_TMP/$1.png" -crop "$3" +repage "$E2E_TMP/$1.crop.png"
  convert "$E2E_TMP/$2.png" -crop "$3" +repage "$E2E_TMP/$2.crop.png"
  compare -metric AE "$E2E_TMP/$1.crop.png" "$E2E_TMP/$2.crop.png" null: 2>&1 | cut -d' ' -f1
}
# Whether the region differs from the given screenshot in more than LIMIT pixels (default 0); the new
# screenshot is saved as NAME.
changed() {
  local before=$1 name=$2 region=$3 limit=${4:-0}
  shot "$name"
  [ "$(differing "$before" "$name" "$region")" -gt "$limit" ]
}
wait_changed() { e2e_wait_until 5 changed "$@"; }
anzeige=329x41+40+160  # 600,2400 twips, 4935 x 615
weiter=97x25+40+256    # "Start"/"Weiter" at 600,3840 twips
eingabe=337x41+32+208  # 480,3120 twips, 5055 x 615

shot ready
e2e_click "$win" 88 268
wait_changed ready item0 "$anzeige" || e2e_fail "item 0 did not appear after Start"

e2e_type "$win" "wissbegierig"
wait_changed item0 solved "$weiter" || e2e_fail "'Weiter' did not appear"

# Return on the focused "Weiter": the next item replaces the first.
e2e_keys "$win" Return
wait_changed solved item1 "$anzeige" || e2e_fail "Return on 'Weiter' did not bring the next item"
[ "$(differing item0 item1 "$weiter")" -eq 0 ] || e2e_fail "'Weiter' is still shown on the next item"

# The focus is in the input box now: a second Return changes nothing and ends nothing. The "C" typed
# after it is the marker: once it shows in the box (more than the blinking text cursor, a line of at
# most 41 pixels, differs), the Return has been handled.
e2e_keys "$win" Return
e2e_type "$win" "C"
wait_changed item1 after_second_return "$eingabe" 41 || e2e_fail "the C typed after the second Return did not show"
kill -0 "$pid" 2>/dev/null || e2e_fail "Zeichora ended on the second Return"
[ "$(differing item1 after_second_return "$anzeige")" -eq 0 ] || e2e_fail "the second Return changed the item"
[ "$(differing item1 after_second_return "$weiter")" -eq 0 ] || e2e_fail "the second Return brought back 'Weiter'"

e2e_type "$win" "omputer"
wait_changed after_second_return solved1 "$weiter" || e2e_fail "'Weiter' did not appear for item 1"
e2e_keys "$win" Return
wait_changed solved1 item2 "$anzeige" || e2e_fail "Return on 'Weiter' did not bring item 2"

e2e_close "$win"
e2e_wait_exit "$pid" 10 || e2e_fail "Zeichora did not end after its window was closed"
[ "$E2E_STATUS" -eq 0 ] || e2e_fail "Zeichora ended with status $E2E_STATUS"
echo "ok"
