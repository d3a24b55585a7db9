#!/bin/bash
# The word list checker as a teacher runs it: what it prints and its exit status for a given file, and
# how it answers wrong use.
set -u
pruefen=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
# No list of this machine's user or system counts.
export XDG_CONFIG_HOME=$tmp/config XDG_CONFIG_DIRS=$tmp/xdg

# Every problem, each with its line, and status 1.
printf '5\r\n0\r\n3\r\n7\r\nHaus\r\nFenster\r\n\r\nWeihnachtsbaum\r\n' >"$tmp/Woerter.dat"
out=$("$pruefen" "$tmp/Woerter.dat"); status=$?
[ "$status" -eq 1 ] || fail "broken file: status $status"$'\n'"$out"
for expected in "^Datei: $tmp/Woerter.dat\$" '^Zeile 2: Die Fangweite ist 0: Keine' '^Zeile 5: Das Wort „Haus“ hat nur 4' \
                '^Zeile 7: Eine leere Zeile' '^Zeile 8: Das Wort „Weihnachtsbaum“' '^Level 1 .* hat 1 von 5 Wörtern' \
                '^Level 7 ' '^[0-9]+ Probleme: Ziehen lädt diese Datei nicht'; do
  grep -Eq "$expected" <<<"$out" || fail "broken file: missing $expected"$'\n'"$out"
done
! grep -q 'Level -' <<<"$out" || fail "broken file: a level below 1 is named"$'\n'"$out"
! grep -q $'\r' <<<"$out" || fail "broken file: a carriage return in the output"

# A UTF-8 word added to a Windows-1252 list: the line, what it looks like, how to save.
printf '1\r\n100\r\n2\r\n2\r\nSch\xfcler\r\nGr\xfcnkohl\r\nM\xc3\xa4dchen\r\n' >"$tmp/gemischt.dat"
out=$("$pruefen" "$tmp/gemischt.dat"); status=$?
[ "$status" -eq 1 ] || fail "UTF-8 in Windows-1252: status $status"$'\n'"$out"
grep -q '^Zeile 7: Diese Zeile sieht nach UTF-8 in einer Windows-1252-Datei (ANSI) aus: „ä“ .* als „UTF-8“ speichern' \
  <<<"$out" || fail "UTF-8 in Windows-1252: not named"$'\n'"$out"

# A file that is not there, named relative to the current folder: the full path is printed.
out=$(cd "$tmp" && "$pruefen" fehlt.dat); status=$?
[ "$status" -eq 1 ] || fail "missing file: status $status"
grep -qx "Datei: $tmp/fehlt.dat" <<<"$out" || fail "missing file: no full path"$'\n'"$out"
grep -q 'nicht gefunden' <<<"$out" || fail "missing file: no reason"$'\n'"$out"

out=$("$pruefen" --help); status=$?
[ "$status" -eq 0 ] || fail "--help: status $status"
grep -q "^Aufruf: pultino-woerter-pruefen \[DATEI\]" <<<"$out" || fail "--help: no usage line"$'\n'"$out"
grep -q "^  1\. $XDG_CONFIG_HOME/pultino/Woerter.dat  (Ihre eigene Liste)\$" <<<"$out" ||
  fail "--help: the user's list is not the first place"$'\n'"$out"

# Wrong use: what is wrong is named, then the usage; status 2.
for wrong in "a b|Es lässt sich nur eine Datei auf einmal prüfen, angegeben sind 2." \
             "--gibtsnicht|Unbekannte Option „--gibtsnicht“." "-x datei|Unbekannte Option „-x“."; do
  IFS='|' read -r arguments said <<<"$wrong"
  # shellcheck disable=SC2086
  err=$("$pruefen" $arguments 2>&1 >/dev/null); status=$?
  [ "$status" -eq 2 ] || fail "'$arguments': status $status"
  [ "$(head -n 1 <<<"$err")" = "$said" ] || fail "'$arguments': said"$'\n'"$err"
  grep -q '^Aufruf: ' <<<"$err" || fail "'$arguments': no usage line"$'\n'"$err"
done
echo "pultino-woerter-pruefen: all checks passed"
