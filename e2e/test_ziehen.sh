#!/usr/bin/env bash
# Ziehen in a real X server with real pointer events: a word file of one level and one word, every tile
# dragged onto a slot with the left button held, let go and moved a little; each snaps, the last one
# brings the closing box titled "Maus", and Return ends the program with status 0. The window stays
# in the middle of the screen when something tries to move it.
source "$E2E_LIB"
e2e_start_x

# The program reads Woerter.dat from its own folder: give it a copy of its own.
dir=$E2E_TMP/ziehen
mkdir -p "$dir"
cp "$E2E_BIN/Ziehen" "$dir/"
# One level, one word of seven equal letters (Windows-1252 "Ä"): any tile fits any slot, so tiles found
# on the screen need no reading of their letters.
printf '1\r\n100\r\n1\r\n1\r\n\xC4\xC4\xC4\xC4\xC4\xC4\xC4\r\n#\r\n' >"$dir/Woerter.dat"

e2e_start "$dir/Ziehen" "$dir"
pid=$E2E_LAST_PID
win=$(e2e_wait_window Maustraining 10 "$pid") || e2e_fail "the Maustraining window did not appear"

# Without a window manager the X window is the menu bar above the 632 x 434 client area.
eval "$(xdotool getwindowgeometry --shell "$win")"
[ "$WIDTH" -eq 632 ] || e2e_fail "window is $WIDTH pixels wide, not 632"
menu=$((HEIGHT - 434))
[ "$menu" -gt 0 ] || e2e_fail "no room for the menu bar: window height $HEIGHT"
home_x=$X home_y=$Y

# The window does not stay where it is pushed.
xdotool windowmove "$win" 5 5
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$win")"
[ "$X,$Y" = "$home_x,$home_y" ] || e2e_fail "the window moved from $home_x,$home_y to $X,$Y"

shot() { import -window "$win" "$E2E_TMP/$1.png"; }
# Centres (x y, window pixels) of the areas of one exact colour, left to right.
areas() {
  convert "$E2E_TMP/$1.png" -fill black +opaque "$2" -fill white -opaque "$2" \
    -define connected-components:verbose=true -define connected-components:area-threshold=200 \
    -connected-components 4 null: 2>/dev/null |
    awk '/gray\(255\)|#FFFFFF|srgb\(255,255,255\)/ { split($2, g, /[x+]/); print g[3] + int(g[1] / 2), g[4] + int(g[2] / 2) }' |
    sort -n
}
tile_colour='rgb(0,0,192)'
slot_colour='rgb(128,128,255)'

shot start
mapfile -t tiles < <(areas start "$tile_colour")
mapfile -t slots < <(areas start "$slot_colour")
[ "${#tiles[@]}" -eq 7 ] || e2e_fail "found ${#tiles[@]} tiles, not 7"
[ "${#slots[@]}" -eq 7 ] || e2e_fail "found ${#slots[@]} slots, not 7"
# Level 1: the first slot's left edge at 2287 twips (152 px), 320 px down the client area.
read -r sx sy <<<"${slots[0]}"
[ "$sx" -eq $((152 + 20)) ] && [ "$sy" -eq $((menu + 320 + 20)) ] || e2e_fail "first slot centred at $sx,$sy"
for t in "${tiles[@]}"; do
  read -r tx ty <<<"$t"
  [ "$ty" -lt $((menu + 280)) ] || e2e_fail "a tile lies below the separator line: $t"
done

# Pixels of one exact colour in the 41 x 41 square centred at x y.
count() {
  convert "$E2E_TMP/$1.png" -crop "41x41+$(($3 - 20))+$(($4 - 20))" +repage -fill black +opaque "$2" \
    -fill white -opaque "$2" -format '%[fx:int(mean*w*h+0.5)]' info:
}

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
  sleep 0.1
  if [ "$i" -eq 0 ]; then
    # Over the slot with the button held the tile follows but does not snap: its letter is still white.
    shot held
    [ "$(count held white "$sx" "$sy")" -gt 20 ] || e2e_fail "no white letter on the tile held over the slot"
  fi
  xdotool mouseup 1
  sleep 0.1
  xdotool mousemove --window "$win" $((sx + 2)) $((sy + 1))
  if [ "$i" -lt 6 ]; then
    # The movement without a button placed it: it covers its slot and shows its letter greyed.
    sleep 0.2
    shot "placed$i"
    mapfile -t open < <(areas "placed$i" "$slot_colour")
    [ "${#open[@]}" -eq $((6 - i)) ] || e2e_fail "after tile $((i + 1)) ${#open[@]} slots are still open"
    [ "$(count "placed$i" white "$sx" "$sy")" -eq 0 ] || e2e_fail "tile $((i + 1)) still has a white letter"
    [ "$(count "placed$i" 'rgb(160,160,160)' "$sx" "$sy")" -gt 20 ] || e2e_fail "tile $((i + 1)) is not greyed"
  fi
done

box=$(e2e_wait_window Maus 10 "$pid") || e2e_fail "no closing box titled Maus after the last tile"
e2e_keys "$box" Return
e2e_wait_exit "$pid" 10 || e2e_fail "Ziehen did not end after the closing box"
[ "$E2E_STATUS" -eq 0 ] || e2e_fail "Ziehen ended with status $E2E_STATUS"
echo "PASS: Ziehen played through with real pointer events"
