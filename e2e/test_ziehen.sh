#!/usr/bin/env bash
# Ziehen in a real X server with real pointer events.
# 1. A word of seven equal letters: one tile is let go far past the left edge and one past the bottom-right
#    corner; each comes back wholly inside the playing area, where it is taken again. Every tile is then dragged onto a
#    slot with the left button held, let go and moved a little; each snaps, the last one brings the closing
#    box titled "Maus", and Return ends the program with status 0. The window stays in the middle of the
#    screen when something tries to move it.
# 2. A word with one odd letter: the odd tile is let go on another letter's slot, the right tile is placed
#    there and pushes the odd one aside, which is taken again where it lies and goes to its own slot; the
#    word is finished.
source "$E2E_LIB"
e2e_start_x

tile_colour='rgb(0,0,192)'
slot_colour='rgb(128,128,255)'
grey='rgb(160,160,160)'

# Starts Ziehen with a word file of one level and one word (Windows-1252 bytes, as printf writes them) in a
# folder of its own, beside the program (e2e_start_x leaves no list of the user's own to come first). Sets pid, win, X, Y (the window's
# place on the screen), WIDTH, HEIGHT and menu (the height of the menu bar above the client area).
start_ziehen() {
  local dir=$E2E_TMP/ziehen$1
  mkdir -p "$dir"
  cp "$E2E_BIN/Ziehen" "$dir/"
  # shellcheck disable=SC2059 # the word is written as printf escapes
  printf "1\r\n100\r\n1\r\n1\r\n$2\r\n#\r\n" >"$dir/Woerter.dat"
  e2e_start "$dir/Ziehen" "$dir"
  pid=$E2E_LAST_PID
  win=$(e2e_wait_window Maustraining 10 "$pid") || e2e_fail "the Maustraining window did not appear"
  # Without a window manager the X window is the menu bar above the 632 x 434 client area.
  eval "$(xdotool getwindowgeometry --shell "$win")"
  [ "$WIDTH" -eq 632 ] || e2e_fail "window is $WIDTH pixels wide, not 632"
  menu=$((HEIGHT - 434))
  [ "$menu" -gt 0 ] || e2e_fail "no room for the menu bar: window height $HEIGHT"
}

shot() { import -window "$win" "$E2E_TMP/$1.png"; }
# Areas of one exact colour, left to right: centre x, centre y, width, height (window pixels).
boxes() {
  convert "$E2E_TMP/$1.png" -fill black +opaque "$2" -fill white -opaque "$2" \
    -define connected-components:verbose=true -define connected-components:area-threshold=200 \
    -connected-components 4 null: 2>/dev/null |
    awk '/gray\(255\)|#FFFFFF|srgb\(255,255,255\)/ {
      split($2, g, /[x+]/); print g[3] + int(g[1] / 2), g[4] + int(g[2] / 2), g[1], g[2] }' |
    sort -n
}
# Their centres only.
areas() { boxes "$1" "$2" | cut -d' ' -f1,2; }
# Pixels of one exact colour in the 41 x 41 square centred at x y.
count() {
  convert "$E2E_TMP/$1.png" -crop "41x41+$(($3 - 20))+$(($4 - 20))" +repage -fill black +opaque "$2" \
    -fill white -opaque "$2" -format '%[fx:int(mean*w*h+0.5)]' info:
}
# Takes a screenshot named NAME and runs CHECK NAME on it; waited for with e2e_wait_until.
shown() {
  local name=$1
  shift
  shot "$name"
  "$@" "$name"
}
open_slots() { local open; mapfile -t open < <(areas "$1" "$slot_colour"); echo "${#open[@]}"; }

# Presses the left button at screen point x1 y1, drags in steps to x2 y2, lets go there and moves a little.
drag_screen() {
  local x1=$1 y1=$2 x2=$3 y2=$4 step
  xdotool mousemove "$x1" "$y1"
  sleep 0.1
  xdotool mousedown 1
  for step in 1 2 3 4; do
    xdotool mousemove $((x1 + (x2 - x1) * step / 4)) $((y1 + (y2 - y1) * step / 4))
    sleep 0.05
  done
  sleep 0.1
  xdotool mouseup 1
  sleep 0.1
  xdotool mousemove $((x2 + 2)) $((y2 + 1))
}
# The same between two points of the window.
drag() { drag_screen $((X + $1)) $((Y + $2)) $((X + $3)) $((Y + $4)); }

# --- 1. Past the edges, then the word -----------------------------------------------------------------
start_ziehen 1 '\xC4\xC4\xC4\xC4\xC4\xC4\xC4'
home_x=$X home_y=$Y

# The window does not stay where it is pushed.
xdotool windowmove "$win" 5 5
back_home() {
  eval "$(xdotool getwindowgeometry --shell "$win")"
  [ "$X,$Y" = "$home_x,$home_y" ]
}
e2e_wait_until 5 back_home || e2e_fail "the window moved from $home_x,$home_y to $X,$Y"

shot start
# One level, one word of seven equal letters ("Ä"): any tile fits any slot, so tiles found on the screen
# need no reading of their letters.
mapfile -t tiles < <(areas start "$tile_colour")
mapfile -t slots < <(areas start "$slot_colour")
[ "${#tiles[@]}" -eq 7 ] || e2e_fail "found ${#tiles[@]} tiles, not 7"
[ "${#slots[@]}" -eq 7 ] || e2e_fail "found ${#slots[@]} slots, not 7"
# Level 1: the first slot's left edge at 2287 twips (152 px), 320 px down the client area.
read -r sx sy <<<"${slots[0]}"
{ [ "$sx" -eq $((152 + 20)) ] && [ "$sy" -eq $((menu + 320 + 20)) ]; } || e2e_fail "first slot centred at $sx,$sy"
for t in "${tiles[@]}"; do
  read -r tx ty <<<"$t"
  [ "$ty" -lt $((menu + 280)) ] || e2e_fail "a tile lies below the separator line: $t"
done

# One tile let go with the pointer at x = 5 of the screen, far left of the window; another let go 100
# pixels beyond the window's bottom-right corner. Each comes back whole (41 pixels each way, 39 of them
# blue inside the border) into the client area, against its edge, where it can be taken again.
read -r tx ty <<<"${tiles[0]}"
drag_screen $((X + tx)) $((Y + ty)) 5 $((Y + ty))
read -r tx ty <<<"${tiles[1]}"
drag_screen $((X + tx)) $((Y + ty)) $((X + WIDTH + 100)) $((Y + HEIGHT + 100))
at_edges() {
  local x y w h
  left='' corner=
  while read -r x y w h; do
    [ "$x" -le 22 ] && [ "$w" -ge 39 ] && [ "$h" -ge 39 ] && left="$x $y"
    [ "$x" -ge $((632 - 22)) ] && [ "$y" -ge $((menu + 434 - 22)) ] && [ "$w" -ge 39 ] && [ "$h" -ge 39 ] &&
      corner="$x $y"
  done < <(boxes "$1" "$tile_colour")
  [ -n "$left" ] && [ -n "$corner" ]
}
e2e_wait_until 20 shown edges at_edges || e2e_fail "the tiles let go past the left edge and the corner are not wholly in the window"
tiles[0]=$left
tiles[1]=$corner

for i in "${!tiles[@]}"; do
  read -r tx ty <<<"${tiles[$i]}"
  read -r sx sy <<<"${slots[$i]}"
  # Press on the tile, drag it in steps with the button held, let go over the slot, then move a little.
  xdotool mousemove --window "$win" "$tx" "$ty"
  sleep 0.1
  xdotool mousedown 1
  for step in 1 2 3 4; do
    xdotool mousemove --window "$win" $((tx + (sx - tx) * step / 4)) $((ty + (sy - ty) * step / 4))
    sleep 0.05
  done
  if [ "$i" -eq 0 ]; then
    # Over the slot with the button held the tile follows but does not snap: its letter is still white.
    held_white() { [ "$(count "$1" white "$sx" "$sy")" -gt 20 ]; }
    e2e_wait_until 20 shown held held_white || e2e_fail "no white letter on the tile held over the slot"
  fi
  sleep 0.1
  xdotool mouseup 1
  sleep 0.1
  xdotool mousemove --window "$win" $((sx + 2)) $((sy + 1))
  if [ "$i" -lt 6 ]; then
    # The movement without a button placed it: it covers its slot and shows its letter greyed.
    placed() {
      [ "$(open_slots "$1")" -eq $((6 - i)) ] && [ "$(count "$1" white "$sx" "$sy")" -eq 0 ] &&
        [ "$(count "$1" "$grey" "$sx" "$sy")" -gt 20 ]
    }
    e2e_wait_until 20 shown "placed$i" placed ||
      e2e_fail "tile $((i + 1)) was not placed: $(open_slots "placed$i") slots open, $(count "placed$i" white "$sx" "$sy") white pixels"
  fi
done

box=$(e2e_wait_window Maus 10 "$pid") || e2e_fail "no closing box titled Maus after the last tile"
e2e_keys "$box" Return
e2e_wait_exit "$pid" 10 || e2e_fail "Ziehen did not end after the closing box"
[ "$E2E_STATUS" -eq 0 ] || e2e_fail "Ziehen ended with status $E2E_STATUS"

# --- 2. A wrong tile on a slot, the right one placed there ---------------------------------------------
# Six "Ä" and a "-" last: the "-" shows far fewer white pixels, which tells its tile apart.
start_ziehen 2 '\xC4\xC4\xC4\xC4\xC4\xC4-'
shot start2
mapfile -t tiles < <(areas start2 "$tile_colour")
mapfile -t slots < <(areas start2 "$slot_colour")
{ [ "${#tiles[@]}" -eq 7 ] && [ "${#slots[@]}" -eq 7 ]; } || e2e_fail "found ${#tiles[@]} tiles and ${#slots[@]} slots"
strich='' ae=()
for t in "${tiles[@]}"; do
  read -r tx ty <<<"$t"
  n=$(count start2 white "$tx" "$ty")
  if [ "$n" -lt 60 ]; then strich=$t; else ae+=("$t"); fi
done
{ [ -n "$strich" ] && [ "${#ae[@]}" -eq 6 ]; } || e2e_fail "cannot tell the \"-\" tile from the \"Ä\" tiles"

# The "-" let go on the first slot (an "Ä"'s) stays there, loose: its white line shows.
read -r sx sy <<<"${slots[0]}"
read -r tx ty <<<"$strich"
drag "$tx" "$ty" "$sx" "$sy"
strich_on_slot() { local n; n=$(count "$1" white "$sx" "$sy"); [ "$n" -gt 10 ] && [ "$n" -lt 60 ]; }
e2e_wait_until 20 shown wrong strich_on_slot || e2e_fail "the \"-\" let go on the first slot is not shown there"

# An "Ä" dragged onto that slot snaps there and pushes the "-" aside: the slot shows the placed "Ä" with
# its letter greyed, and the "-" lies elsewhere, whole.
read -r tx ty <<<"${ae[0]}"
drag "$tx" "$ty" "$sx" "$sy"
pushed_aside() {
  local t n
  strich=''
  { [ "$(open_slots "$1")" -eq 6 ] && [ "$(count "$1" white "$sx" "$sy")" -eq 0 ] &&
    [ "$(count "$1" "$grey" "$sx" "$sy")" -gt 20 ]; } || return 1
  while read -r tx ty; do
    [ $(((tx - sx) * (tx - sx) + (ty - sy) * (ty - sy))) -gt 100 ] || continue
    n=$(count "$1" white "$tx" "$ty")
    [ "$n" -gt 10 ] && [ "$n" -lt 60 ] && strich="$tx $ty"
  done < <(areas "$1" "$tile_colour")
  [ -n "$strich" ]
}
e2e_wait_until 20 shown aside pushed_aside || e2e_fail "the placed \"Ä\" does not show on its slot with the \"-\" pushed aside"

# Taken again where it lies now, the "-" goes to its own slot, the last one; the placed "Ä" stays.
read -r lx ly <<<"${slots[6]}"
read -r tx ty <<<"$strich"
drag "$tx" "$ty" "$lx" "$ly"
taken_again() {
  [ "$(open_slots "$1")" -eq 5 ] && [ "$(count "$1" white "$sx" "$sy")" -eq 0 ] &&
    [ "$(count "$1" "$grey" "$sx" "$sy")" -gt 20 ] && [ "$(count "$1" white "$lx" "$ly")" -eq 0 ]
}
e2e_wait_until 20 shown taken taken_again || e2e_fail "the \"-\" could not be taken again and placed in its own slot"

# The other "Ä" tiles finish the word.
for i in 1 2 3 4 5; do
  read -r tx ty <<<"${ae[$i]}"
  read -r sx sy <<<"${slots[$i]}"
  drag "$tx" "$ty" "$sx" "$sy"
done
box=$(e2e_wait_window Maus 10 "$pid") || e2e_fail "no closing box after the word with the \"-\""
e2e_keys "$box" Return
e2e_wait_exit "$pid" 10 || e2e_fail "Ziehen did not end after the closing box"
[ "$E2E_STATUS" -eq 0 ] || e2e_fail "Ziehen ended with status $E2E_STATUS"
echo "PASS: Ziehen played through with real pointer events, tiles let go past the edges and a wrong tile on a slot"
