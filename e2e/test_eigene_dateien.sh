#!/usr/bin/env bash
# The teacher's own files in the real programs, put where a teacher puts them ($XDG_CONFIG_HOME/pultino):
# 1. Texlauf with two texts of its own: the title counts each text's keystrokes, and after the second
#    text the closing box comes and the program ends with status 0.
# 2. Texlauf with an own file it cannot use: a box with one sentence, then the exercise with the
#    sample's texts.
# 3. Zeichora with two items of its own: typing them brings "Weiter" and then the closing box.
# 4. Ziehen with the sample word list and one space typed after "Teppich" (level 1 then holds three
#    words and two empty entries), started six times: every time the board shows the seven tiles of a
#    word, never an empty board.
source "$E2E_LIB"
e2e_start_x
mkdir -p "$XDG_CONFIG_HOME/pultino"

# 1. Two texts of 13 and 14 keystrokes (capitals and "!" count two).
printf '# Zwei kurze Texte\nHallo\nWelt.\n\nGut gemacht!\n' >"$XDG_CONFIG_HOME/pultino/Texlauf.txt"
e2e_start "$E2E_BIN/Texlauf"
pid=$E2E_LAST_PID
win=$(e2e_wait_window Schreibtraining 10 "$pid") || e2e_fail "the Texlauf window did not appear"
e2e_click "$win" 56 236 # "Start" at 120,3360 twips
e2e_wait_window "Schreibtraining 13 Anschläge" 5 "$pid" >/dev/null ||
  e2e_fail "the own first text was not started: title $(xdotool getwindowname "$win")"
e2e_type "$win" "Hallo Welt."
sleep 0.3
e2e_keys "$win" Return
e2e_wait_window "Schreibtraining 14 Anschläge" 5 "$pid" >/dev/null ||
  e2e_fail "Return on 'Weiter' did not start the own second text: title $(xdotool getwindowname "$win")"
e2e_type "$win" "Gut gemacht!"
sleep 0.3
e2e_keys "$win" Return
box=$(e2e_wait_window "Auf Wiedersehen!" 5 "$pid") || e2e_fail "no closing box after the own two texts"
e2e_keys "$box" Return
e2e_wait_exit "$pid" 10 || e2e_fail "Texlauf did not end after its closing box"
[ "$E2E_STATUS" -eq 0 ] || e2e_fail "Texlauf ended with status $E2E_STATUS"

# 2. An own file with a sign no key types: one sentence, then the sample's texts.
printf 'Links \xe2\x86\x92 rechts.\n' >"$XDG_CONFIG_HOME/pultino/Texlauf.txt"
e2e_start "$E2E_BIN/Texlauf"
pid=$E2E_LAST_PID
box=$(e2e_wait_window Texlauf 10 "$pid") || e2e_fail "no box about the own texts that cannot be used"
e2e_keys "$box" Return
win=$(e2e_wait_window Schreibtraining 10 "$pid") || e2e_fail "the Texlauf window did not appear after the box"
e2e_click "$win" 56 236
e2e_wait_window "Schreibtraining 320 Anschläge" 5 "$pid" >/dev/null ||
  e2e_fail "the sample's first text was not started: title $(xdotool getwindowname "$win")"
e2e_close "$win"
e2e_wait_exit "$pid" 10 || e2e_fail "Texlauf did not end after its window was closed"
rm "$XDG_CONFIG_HOME/pultino/Texlauf.txt"

# 3. Zeichora with two items of its own.
printf 'Haus\nEin Wort.\n\nMaus\nNoch eins.\n' >"$XDG_CONFIG_HOME/pultino/Zeichora.txt"
e2e_start "$E2E_BIN/Zeichora"
pid=$E2E_LAST_PID
win=$(e2e_wait_window "Tastatur kennen lernen" 10 "$pid") || e2e_fail "the Zeichora window did not appear"
weiter=97x25+40+256 # "Start"/"Weiter" at 600,3840 twips
shot() { import -window "$win" "$E2E_TMP/$1.png"; }
weiter_changed() {
  shot "$2"
  convert "$E2E_TMP/$1.png" -crop "$weiter" +repage "$E2E_TMP/$1.crop.png"
  convert "$E2E_TMP/$2.png" -crop "$weiter" +repage "$E2E_TMP/$2.crop.png"
  [ "$(compare -metric AE "$E2E_TMP/$1.crop.png" "$E2E_TMP/$2.crop.png" null: 2>&1 | cut -d' ' -f1)" -gt 0 ]
}
e2e_click "$win" 88 268
sleep 0.3
shot started
e2e_type "$win" "Haus"
e2e_wait_until 5 weiter_changed started haus || e2e_fail "'Weiter' did not appear for the own item „Haus“"
e2e_keys "$win" Return
sleep 0.3
shot item1
e2e_type "$win" "Maus"
e2e_wait_until 5 weiter_changed item1 maus || e2e_fail "'Weiter' did not appear for the own item „Maus“"
e2e_keys "$win" Return
box=$(e2e_wait_window "Auf Wiedersehen!" 5 "$pid") || e2e_fail "no closing box after the own two items"
e2e_keys "$box" Return
e2e_wait_exit "$pid" 10 || e2e_fail "Zeichora did not end after its closing box"
[ "$E2E_STATUS" -eq 0 ] || e2e_fail "Zeichora ended with status $E2E_STATUS"

# 4. The sample word list with "Teppich " as the user's own.
sed 's/^Teppich\r$/Teppich \r/' "$E2E_BIN/../etc/xdg/pultino/Woerter.dat" >"$XDG_CONFIG_HOME/pultino/Woerter.dat"
grep -q $'^Teppich \r$' "$XDG_CONFIG_HOME/pultino/Woerter.dat" || e2e_fail "no trailing space put after Teppich"
tile_colour='rgb(0,0,192)'
# The tiles on the board: areas of the tile colour.
tiles() {
  convert "$E2E_TMP/$1.png" -fill black +opaque "$tile_colour" -fill white -opaque "$tile_colour" \
    -define connected-components:verbose=true -define connected-components:area-threshold=200 \
    -connected-components 4 null: 2>/dev/null | grep -cE 'gray\(255\)|#FFFFFF|srgb\(255,255,255\)'
}
seven_tiles() { shot "$1"; [ "$(tiles "$1")" -eq 7 ]; }
for start in 1 2 3 4 5 6; do
  e2e_start "$E2E_BIN/Ziehen"
  pid=$E2E_LAST_PID
  win=$(e2e_wait_window Maustraining 10 "$pid") || e2e_fail "start $start: the Maustraining window did not appear"
  e2e_wait_until 5 seven_tiles "ziehen$start" ||
    e2e_fail "start $start: the board shows $(tiles "ziehen$start") tiles, not the 7 of a word"
  e2e_close "$win"
  e2e_wait_exit "$pid" 10 || e2e_fail "start $start: Ziehen did not end after its window was closed"
done
echo "ok"
