#!/usr/bin/env bash
# Doppelklick in a real X server: a single click leaves the tiles as they are, every real double-click
# uncovers its square of the photo, the Info menu opens the information window beside the exercise,
# and the 25th double-click brings "Doppelklick"'s praise box; Return ends the program with status 0.
source "$E2E_LIB"
e2e_start_x

# The visible windows of the program titled exactly TITLE. xdotool matches any one condition unless
# told --all, and the praise box shares its title with the main window, so both must hold here.
titled() { xdotool search --all --onlyvisible --pid "$pid" --name "^$1\$" 2>/dev/null; }
# Whether a window titled TITLE other than the ids given after it is shown; its id goes into `found`.
new_window() {
  local title=$1 id old; shift
  for id in $(titled "$title"); do
    for old in "$@"; do [ "$id" = "$old" ] && continue 2; done
    found=$id
    return 0
  done
  return 1
}
# Waits up to SECONDS for a window titled TITLE other than the ids given after it, and prints its id.
wait_new_window() {
  local title=$1 seconds=$2; shift 2
  e2e_wait_until "$seconds" new_window "$title" "$@" && echo "$found"
}

e2e_start "$E2E_BIN/Doppelklick"
pid=$E2E_LAST_PID
win=$(wait_new_window "Doppelklick" 10) || e2e_fail "the Doppelklick window did not appear"

# Without a window manager the X window is the menu bar above the 632 x 453 client area.
eval "$(xdotool getwindowgeometry --shell "$win")"
[ "$WIDTH" -eq 632 ] || e2e_fail "window is $WIDTH pixels wide, not 632"
menu=$((HEIGHT - 453))
[ "$menu" -gt 0 ] || e2e_fail "no room for the menu bar: window height $HEIGHT"

shot() { import -window "$win" "$E2E_TMP/$1.png"; }
pixel() { convert "$E2E_TMP/$1.png" -format "%[fx:int(255*intensity)]" -crop "1x1+$2+$3" +repage info:; }
# Number of differing pixels between two screenshots, over the whole window or in one tile's square.
differing() {
  local a=$1 b=$2 region=${3:-}
  if [ -n "$region" ]; then
    convert "$E2E_TMP/$a.png" -crop "$region" +repage "$E2E_TMP/$a.crop.png"
    convert "$E2E_TMP/$b.png" -crop "$region" +repage "$E2E_TMP/$b.crop.png"
    a=$a.crop b=$b.crop
  fi
  compare -metric AE "$E2E_TMP/$a.png" "$E2E_TMP/$b.png" null: 2>&1 | cut -d' ' -f1
}
square() { # tile index -> crop geometry in window pixels
  local row=$((($1 - 1) / 5)) column=$((($1 - 1) % 5))
  echo "85x85+$((104 + 85 * column))+$((menu + 16 + 85 * row))"
}
double_click() {
  local row=$((($1 - 1) / 5)) column=$((($1 - 1) % 5))
  xdotool mousemove --window "$win" $((104 + 85 * column + 42)) $((menu + 16 + 85 * row + 42)) \
    click --repeat 2 --delay 80 1
}

# The window is mapped before it is painted: wait until the tile grid shows (a slow machine takes a while).
grid_drawn() { shot start; [ "$(pixel start 104 $((menu + 16)))" -lt 60 ]; }
e2e_wait_until 20 grid_drawn || e2e_fail "the tile grid was never drawn"
# The line under the menu bar is the client area's top row: this checks the offset the clicks rely on.
[ "$(pixel start 10 "$menu")" -lt 60 ] || e2e_fail "no dark line at y=$menu: the client area is not where expected"
[ "$(pixel start 10 $((menu - 1)))" -gt 150 ] || e2e_fail "the line does not start right under the menu bar"
# The top-left tile's border starts at (104, 16) of the client area.
[ "$(pixel start 104 $((menu + 16)))" -lt 60 ] || e2e_fail "no tile border at (104,16)"
[ "$(pixel start 103 $((menu + 16)))" -gt 150 ] || e2e_fail "something left of the tile grid"

# A single click does nothing. The pause after it is input spacing, not a wait: it lets the double-click
# time pass, so that the click on Info pairs with nothing. Info is the marker: once its window is
# there, the single click has been handled, and the tiles must be as they were at the start.
xdotool mousemove --window "$win" $((104 + 85 * 2 + 42)) $((menu + 16 + 85 * 2 + 42)) click 1
sleep 0.6

# Info opens the information window; the tiles stay as they are and the exercise goes on beside it.
xdotool mousemove --window "$win" 20 $((menu / 2)) click 1
info=$(wait_new_window "Information" 5) || e2e_fail "Info did not open the information window"
# It opens at its fixed place over part of the exercise; put it below so the tiles can be seen.
below=$((Y + HEIGHT + 4))
xdotool windowmove "$info" 0 "$below"
info_below() { [ "$(xdotool getwindowgeometry --shell "$info" | sed -n 's/^Y=//p')" = "$below" ]; }
e2e_wait_until 20 info_below || e2e_fail "the information window did not move below the exercise"
# The part it uncovered is repainted a moment later.
tiles_as_at_start() { shot info; [ "$(differing start info "425x425+104+$((menu + 16))")" -eq 0 ]; }
e2e_wait_until 20 tiles_as_at_start || e2e_fail "the single click or Info changed the tiles"

# Whether the square of tile TILE differs from the start in more than 1000 pixels: the photo shows there.
uncovered() { shot now; [ "$(differing start now "$(square "$1")")" -gt 1000 ]; }
order=(13 1 25 5 21 7 19 3 23 11 15 2 24 6 20 4 22 8 18 9 17 10 16 12 14)
count=0
for tile in "${order[@]}"; do
  count=$((count + 1))
  double_click "$tile"
  e2e_wait_until 20 uncovered "$tile" || e2e_fail "double-click $count did not uncover tile $tile"
  if [ "$count" -lt 25 ]; then
    [ "$(titled Doppelklick | wc -l)" -eq 1 ] \
      || e2e_fail "a second Doppelklick window after only $count tiles"
  fi
done

# The praise box is a second window with the program's title.
box=$(wait_new_window "Doppelklick" 5 "$win")
[ -n "$box" ] || e2e_fail "no message box after the 25th double-click"
e2e_screenshot "$E2E_TMP/praise.png"
[ -n "${E2E_KEEP:-}" ] && cp "$E2E_TMP"/{start,info,now,praise}.png "$E2E_KEEP"/

e2e_keys "$box" Return
e2e_wait_exit "$pid" 10 || e2e_fail "Doppelklick did not end after the message box"
[ "$E2E_STATUS" -eq 0 ] || e2e_fail "Doppelklick ended with status $E2E_STATUS"
[ "$(e2e_count_windows Information)" -eq 0 ] || e2e_fail "the information window outlived the program"
echo "PASS: single click ignored, Info beside the exercise, 25 double-clicks uncovered the photo, praise box, Return ended with 0"
