#!/usr/bin/env bash
# The keyboard panel of Zeichora on a learner's desktop: the German layout with its dead keys
# (setxkbmap de) and a window manager (openbox). At "Start" the exercise window grows by the panel below
# its own area and keeps the focus; a click on the panel leaves the keys with the input box; F2 hides the
# panel and shows it again, the window shrinking and growing with it. Item 29 ("^6") is finished with the
# keys its hint names ([^], the space bar, [6]), pressed as real keys, and the program ends after the last
# item. Closing the exercise window also ends the program.
source "$E2E_LIB"
e2e_start_x
e2e_german_desktop

# The window that has the keyboard focus, as its top-level window.
focused_top() { xdotool getwindowfocus -f 2>/dev/null; }
has_focus() { [ "$(focused_top)" = "$1" ] || [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
# The exercise's own area is 440 x 287 pixels (6600 x 4305 twips).
client_size() { eval "$(xdotool getwindowgeometry --shell "$1")"; echo "${WIDTH}x$HEIGHT"; }
exercise_only() { [ "$(client_size "$1")" = 440x287 ]; }
with_panel() {
  local size
  size=$(client_size "$1")
  [ "${size#*x}" -gt 400 ] && [ "${size%x*}" -ge 440 ]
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
exercise_only "$win" || e2e_fail "the window is $(client_size "$win") before Start, not the exercise's 440x287"

e2e_click "$win" 88 268
e2e_wait_until 10 with_panel "$win" || e2e_fail "the window did not grow by the keyboard at Start: $(client_size "$win")"
[ "$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l)" -eq 1 ] ||
  e2e_fail "the exercise has more than one window"
tippt_in_die_uebung "wi" || e2e_fail "the keys typed after Start did not reach the input box"
has_focus "$win" || e2e_fail "the exercise lost the focus at Start"
full=$(client_size "$win")

# A click on the keyboard leaves the keys with the input box: the item is finished by typing.
e2e_click "$win" 200 $((287 + 60))
tippt_in_die_uebung "ssbegierig" || e2e_fail "a click on the keyboard took the focus"
has_focus "$win" || e2e_fail "a click on the keyboard took the focus"
weiter "wissbegierig"
has_focus "$win" || e2e_fail "the exercise lost the focus after the first item"

# F2 hides the keyboard and shows it again; the focus stays in the input box all along.
e2e_keys "$win" F2
e2e_wait_until 10 exercise_only "$win" || e2e_fail "F2 did not hide the keyboard: $(client_size "$win")"
e2e_keys "$win" F2
e2e_wait_until 10 eval '[ "$(client_size "$win")" = "$full" ]' ||
  e2e_fail "F2 did not bring the keyboard back: $(client_size "$win"), was $full"
# The next item is "Computer": its beginning is the marker that the keys still reach the input box.
getippt=Co
tippt_in_die_uebung "$getippt" || e2e_fail "the exercise lost the keys with F2"
has_focus "$win" || e2e_fail "the exercise lost the focus with F2"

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

# Closing the exercise window ends the program.
e2e_start "$E2E_BIN/Zeichora"
pid=$E2E_LAST_PID
win=$(e2e_wait_window "Tastatur kennen lernen" 10 "$pid") || e2e_fail "the Zeichora window did not appear again"
e2e_click "$win" 88 268
e2e_wait_until 10 with_panel "$win" || e2e_fail "the keyboard did not appear the second time"
e2e_close "$win"
e2e_wait_exit "$pid" 10 || e2e_fail "Zeichora did not end when its window was closed"
[ "$E2E_STATUS" -eq 0 ] || e2e_fail "Zeichora ended with status $E2E_STATUS"
echo "ok"
