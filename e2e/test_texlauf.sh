#!/usr/bin/env bash
# Texlauf in a real X server: a real click on "Start" shows the keystroke count of text 0 in the window
# caption; a wrong key counts one error, a second wrong key in a row counts nothing more, and after
# putting the text right the Enter key (a line break) counts the second. Closing ends with status 0.
source "$E2E_LIB"
e2e_start_x

e2e_start "$E2E_BIN/Texlauf"
pid=$E2E_LAST_PID
win=$(e2e_wait_window "Schreibtraining" 10 "$pid") || e2e_fail "the Texlauf window did not appear"
eval "$(xdotool getwindowgeometry --shell "$win")"
[ "$WIDTH" -eq 526 ] && [ "$HEIGHT" -eq 272 ] || e2e_fail "client area is ${WIDTH}x$HEIGHT, not 526x272"

title_is() { e2e_wait_window "$1" 5 "$pid" >/dev/null || e2e_fail "window title is '$(xdotool getwindowname "$win")', not '$1'"; }
shot() { import -window "$win" "$E2E_TMP/$1.png"; }
# Pixels of a region (window pixels) in a screenshot that are (nearly) red, the text's antialiased
# edges left out.
red_pixels() {
  convert "$E2E_TMP/$1.png" -crop "$2" +repage -fuzz 25% -fill black +opaque red -fill white -opaque red \
    -format "%[fx:int(mean*w*h+0.5)]" info:
}
# Whether the region holds red text (or, with "none", none at all); the screenshot is NAME.
red_shown() {
  local name=$1 region=$2 want=$3 n
  shot "$name"
  n=$(red_pixels "$name" "$region")
  if [ "$want" = none ]; then [ "$n" -eq 0 ]; else [ "$n" -gt 20 ]; fi
}
wait_red() { e2e_wait_until 5 red_shown "$@"; }
box=511x97+8+112 # the input box

# "Start" lies at 120,3360 twips: 8,224 pixels, 97 x 25.
e2e_click "$win" 56 236
title_is "Schreibtraining 320 Anschläge"

e2e_type "$win" "Dax"
title_is "Schreibtraining 320 Anschläge 1 Fehler"
wait_red wrong "$box" some || e2e_fail "the wrong input is not shown in red"

# A second wrong key in a row counts nothing. The two BackSpaces after it put the input right again:
# once the red is gone, the "y" has been handled, and the title must still show one error.
e2e_type "$win" "y"
e2e_keys "$win" BackSpace BackSpace
wait_red right "$box" none || e2e_fail "the corrected input is still red"
[ "$(xdotool getwindowname "$win")" = "Schreibtraining 320 Anschläge 1 Fehler" ] ||
  e2e_fail "a second wrong key in a row counted: '$(xdotool getwindowname "$win")'"

e2e_type "$win" "s ist"

e2e_keys "$win" Return
title_is "Schreibtraining 320 Anschläge 2 Fehler"

# "Eingabe wiederholen" (5520,3360 twips) starts the attempt again.
e2e_click "$win" 424 236
title_is "Schreibtraining 320 Anschläge"

e2e_close "$win"
e2e_wait_exit "$pid" 10 || e2e_fail "Texlauf did not end after its window was closed"
[ "$E2E_STATUS" -eq 0 ] || e2e_fail "Texlauf ended with status $E2E_STATUS"
echo "ok"
