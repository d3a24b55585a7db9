#!/usr/bin/env bash
# What Zeichora keeps: three items typed in a real X server, the first with one wrong key put right with
# Backspace; each is in the results file as soon as it is complete, and pultino-ergebnisse --csv shows
# all three, the wrong key with what came instead. The results go to the test's own data folder.
source "$E2E_LIB"
e2e_start_x

csv() { "$E2E_BIN/pultino-ergebnisse" --csv; }
lines() { [ "$(csv 2>/dev/null | wc -l)" -eq "$1" ]; }

[ "$(csv)" = "$(printf 'Datum;Programm;Aufgabe;Dauer_s;Fehler;Anschlaege_pro_Minute;Loesung_gezeigt;Stufe;Verwechslungen\r')" ] ||
  e2e_fail "pultino-ergebnisse --csv without results did not print the header alone"

e2e_start "$E2E_BIN/Zeichora"
pid=$E2E_LAST_PID
win=$(e2e_wait_window "Tastatur kennen lernen" 10 "$pid") || e2e_fail "the Zeichora window did not appear"

# The shown item (600,2400 twips, 4935 x 615): a new item has come once it differs from the last shot.
shot() { import -window "$win" -crop 329x41+40+160 +repage "$E2E_TMP/$1.png"; }
new_item() {
  import -window "$win" -crop 329x41+40+160 +repage "$E2E_TMP/now.png"
  [ "$(compare -metric AE "$E2E_TMP/$1.png" "$E2E_TMP/now.png" null: 2>&1 | cut -d' ' -f1)" -gt 0 ]
}

# "Start", then the first item with an "x" for the "i", put right at once.
shot before
e2e_click "$win" 88 268
e2e_wait_until 5 new_item before || e2e_fail "the first item did not appear after Start"
e2e_type "$win" "wx"
e2e_keys "$win" BackSpace
e2e_type "$win" "issbegierig"
e2e_wait_until 10 lines 2 || e2e_fail "the first item was not kept: $(csv)"
# Return on the focused "Weiter" brings the next item; its box takes the typing once it shows.
shot item1
e2e_keys "$win" Return
e2e_wait_until 5 new_item item1 || e2e_fail "Return on 'Weiter' did not bring the second item"
e2e_type "$win" "Computer"
e2e_wait_until 10 lines 3 || e2e_fail "the second item was not kept: $(csv)"
shot item2
e2e_keys "$win" Return
e2e_wait_until 5 new_item item2 || e2e_fail "Return on 'Weiter' did not bring the third item"
e2e_type "$win" "UNESCO"
e2e_wait_until 10 lines 4 || e2e_fail "the third item was not kept: $(csv)"

table=$(csv | tr -d '\r')
echo "$table"
fields() { awk -F';' -v n="$1" 'NR == n + 1 { print $2 "|" $3 "|" $5 "|" $9 }' <<<"$table"; }
[ "$(fields 1)" = '"Zeichora"|"wissbegierig"|1|"„x“ statt „i“ (1-mal)"' ] || e2e_fail "item 1 is kept as $(fields 1)"
[ "$(fields 2)" = '"Zeichora"|"Computer"|0|' ] || e2e_fail "item 2 is kept as $(fields 2)"
[ "$(fields 3)" = '"Zeichora"|"UNESCO"|0|' ] || e2e_fail "item 3 is kept as $(fields 3)"
# An ISO 8601 date, and a time taken for each item.
awk -F';' 'NR > 1 && ($1 !~ /^20[0-9][0-9]-[01][0-9]-[0-3][0-9]T[0-9][0-9]:[0-9][0-9]:[0-9][0-9]/ || $4 == "") { bad = 1 }
  END { exit bad }' <<<"$table" || e2e_fail "a date or a time is missing"
[ -f "$XDG_DATA_HOME/pultino/ergebnisse.sqlite" ] || e2e_fail "the results are not in \$XDG_DATA_HOME/pultino"

e2e_close "$win"
e2e_wait_exit "$pid" 10 || e2e_fail "Zeichora did not end after its window was closed"
[ "$E2E_STATUS" -eq 0 ] || e2e_fail "Zeichora ended with status $E2E_STATUS"
echo "ok"
