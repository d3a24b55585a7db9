#!/usr/bin/env bash
# The keyboard window of Zeichora on a learner's desktop: the German layout with its dead keys
# (setxkbmap de) and a window manager (openbox). At "Start" the keyboard window appears below the
# exercise without taking the focus; a click on it leaves the keys with the exercise; it follows the
# exercise when that is moved; closed, it comes back with F2. Item 29 ("^6") is finished with the keys
# its hint names ([^], the space bar, [6]), pressed as real keys, and the program ends after the last item
# with no window left. Closing the exercise window also ends the program with no window left.
source "$E2E_LIB"
e2e_start_x
command -v openbox >/dev/null || e2e_fail "openbox is not installed (Debian package openbox)"
command -v setxkbmap >/dev/null || e2e_fail "setxkbmap is not installed (Debian package x11-xkb-utils)"
setxkbmap de || e2e_fail "setxkbmap de failed"
openbox --sm-disable >"$E2E_TMP/openbox.log" 2>&1 &
E2E_PIDS+=("$!")
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
e2e_wait_until 20 wm_ready || e2e_fail "openbox did not start"

tastatur_titel="Tastatur – mit F2 wieder öffnen"
# The window that has the keyboard focus, as its top-level window.
focused_top() { xdotool getwindowfocus -f 2>/dev/null; }
has_focus() { [ "$(focused_top)" = "$1" ] || [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
no_keyboard_window() { [ "$(e2e_count_windows "$tastatur_titel")" -eq 0 ]; }
geometry() { xdotool getwindowgeometry --shell "$1"; }
# The keyboard window's top edge lies below the exercise window's bottom edge.
below() {
  local ex ey eh ky
  eval "$(geometry "$1")"; ex=$X ey=$Y eh=$HEIGHT
  eval "$(geometry "$2")"; ky=$Y
  [ "$ky" -gt $((ey + eh)) ] && [ "$X" -lt $((ex + 440)) ] && [ $((X + WIDTH)) -gt "$ex" ]
}

# The shown item, in window pixels (600,2400 twips, 4935 x 615).
anzeige=329x41+40+160
anzeige_shot() { import -window "$win" -crop "$anzeige" +repage "$E2E_TMP/$1.png"; }
anzeige_changed() {
  anzeige_shot now
  [ "$(compare -metric AE "$E2E_TMP/before.png" "$E2E_TMP/now.png" null: 2>&1 | cut -d' ' -f1)" -gt 0 ]
}
# The input box, in window pixels (480,3120 twips, 5055 x 615).
eingabe=337x41+32+208
eingabe_shot() { import -window "$win" -crop "$eingabe" +repage "$E2E_TMP/$1.png"; }
# More pixels of the box differ from the shot "vorher" than the blinking caret alone can change: a
# typed letter has arrived.
eingabe_zeigt_mehr() {
  eingabe_shot eingabe-jetzt
  [ "$(compare -metric AE "$E2E_TMP/vorher.png" "$E2E_TMP/eingabe-jetzt.png" null: 2>&1 | cut -d' ' -f1)" -gt 80 ]
}
# Types TEXT without giving any window the focus, and waits until it shows in the exercise's input box:
# the keys went to the exercise, whichever window was touched just before.
tippt_in_die_uebung() {
  eingabe_shot vorher
  xdotool type --delay 30 "$1"
  e2e_wait_until 10 eingabe_zeigt_mehr
}
# Return on "Weiter", then wait for the next item: a key typed at once would reach the box before it is
# emptied for the next item.
weiter() {
  anzeige_shot before
  xdotool key Return
  e2e_wait_until 10 anzeige_changed || e2e_fail "Return did not bring the item after \"$1\""
}

e2e_start "$E2E_BIN/Zeichora"
pid=$E2E_LAST_PID
win=$(e2e_wait_window "Tastatur kennen lernen" 10 "$pid") || e2e_fail "the Zeichora window did not appear"
e2e_wait_until 10 has_focus "$win" || e2e_fail "the exercise window did not get the focus"
[ -z "$(e2e_wait_window "$tastatur_titel" 0 "$pid")" ] || e2e_fail "the keyboard window is there before Start"

e2e_click "$win" 88 268
tastatur=$(e2e_wait_window "$tastatur_titel" 10 "$pid") || e2e_fail "the keyboard window did not appear at Start"
e2e_wait_until 10 below "$win" "$tastatur" || e2e_fail "the keyboard window is not below the exercise"
tippt_in_die_uebung "wi" || e2e_fail "the keyboard window took the focus when it appeared"
has_focus "$win" || e2e_fail "the keyboard window took the focus when it appeared"

# A click on the keyboard window leaves the keys with the exercise: the item is finished by typing.
e2e_click "$tastatur" 100 100
tippt_in_die_uebung "ssbegierig" || e2e_fail "a click on the keyboard window took the focus"
has_focus "$win" || e2e_fail "a click on the keyboard window took the focus"
weiter "wissbegierig"
has_focus "$win" || e2e_fail "the exercise lost the focus after the first item"

# The keyboard window follows the exercise window.
xdotool windowmove "$win" 40 40
e2e_wait_until 10 below "$win" "$tastatur" || e2e_fail "the keyboard window did not follow the moved exercise"

# Closed by the learner, it comes back with F2 in the exercise.
e2e_close "$tastatur"
e2e_wait_until 10 no_keyboard_window || e2e_fail "the keyboard window did not close"
e2e_keys "$win" F2
tastatur=$(e2e_wait_window "$tastatur_titel" 10 "$pid") || e2e_fail "F2 did not bring the keyboard window back"
e2e_wait_until 10 below "$win" "$tastatur" || e2e_fail "the keyboard window came back elsewhere"
# The next item is "Computer": its beginning is the marker that the keys still reach the exercise.
getippt=Co
tippt_in_die_uebung "$getippt" || e2e_fail "the keyboard window took the focus when it came back"
has_focus "$win" || e2e_fail "the keyboard window took the focus when it came back"

# Items 1 to 28, typed as characters.
items=("Computer" "UNESCO" "1 - 2" "u. a." "z. B." "1,25 + 2,48 = 3,73" "2586,14 : 2 = 1293,07"
  "info@beispiel.de" "67,89 €" "USA, UNO, WHO" 'Er sagte: "Komm her!"' "11:30 Uhr" "m² m³" "§ 5, 20 %, 8 \$"
  "Schmeckt es? Iss!" "5 €/Monat" "www.firma.de/home.htm" 'c:\texte\brief.txt' "auf's Ganze"
  "René, Dekolleté" "-15 °C" "(abc), {abc}, [abc]" "a < b, b > c" "bild_01.jpg" "USA, UK; UNO, WHO"
  "günstiger Preis*" "Rechnung # 0815" "MO | DI | MI | DO | FR")
# "é" is not on a key of its own: it is typed as a learner types it, the acute dead key and then E
# (xdotool would otherwise borrow a spare key code for it, which the program may see too late).
tippen() {
  local rest=$1 teil
  while [ -n "$rest" ]; do
    teil=${rest%%é*}
    [ -z "$teil" ] || xdotool type --delay 30 -- "$teil"
    [ "$teil" = "$rest" ] && break
    xdotool key --delay 60 dead_acute e
    rest=${rest#*é}
  done
}
for item in "${items[@]}"; do
  xdotool windowfocus --sync "$win" 2>/dev/null
  tippen "${item#"$getippt"}"
  getippt=
  weiter "$item"
done

# Item 29 as its hint says: the circumflex key, the space bar, the 6. "Weiter" comes only for "^6".
xdotool key --delay 60 dead_circumflex space 6
weiter "^6"
e2e_type "$win" "6 µ"
xdotool key Return
meldung=$(e2e_wait_window "Auf Wiedersehen!" 10 "$pid") ||
  e2e_fail "no closing message: an item before it, or item 29 with [^], space, [6], was not accepted"
e2e_keys "$meldung" Return
e2e_wait_exit "$pid" 10 || e2e_fail "Zeichora did not end after its closing message"
no_keyboard_window || e2e_fail "the keyboard window is left after the end"

# Closing the exercise window ends the program, the keyboard window with it.
e2e_start "$E2E_BIN/Zeichora"
pid=$E2E_LAST_PID
win=$(e2e_wait_window "Tastatur kennen lernen" 10 "$pid") || e2e_fail "the Zeichora window did not appear again"
e2e_click "$win" 88 268
e2e_wait_window "$tastatur_titel" 10 "$pid" >/dev/null || e2e_fail "the keyboard window did not appear the second time"
e2e_close "$win"
e2e_wait_exit "$pid" 10 || e2e_fail "Zeichora did not end when its window was closed"
[ "$E2E_STATUS" -eq 0 ] || e2e_fail "Zeichora ended with status $E2E_STATUS"
no_keyboard_window || e2e_fail "the keyboard window is left after closing"
echo "ok"
