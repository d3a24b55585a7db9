#!/bin/bash
# The checker of the teachers' files as a teacher runs it: what it prints and its exit status for named
# files of every kind, without arguments (the files the exercises would read), and for wrong use.
set -u
pruefen=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
# No file of this machine's user or system counts.
export XDG_CONFIG_HOME=$tmp/config XDG_CONFIG_DIRS=$tmp/xdg

# Each file is checked as what its name says; one bad file makes the status 1, and each is reported.
printf 'Ein Text.\n\nNoch ein Text.\n' >"$tmp/Texlauf-5b.txt"
printf 'a \xe2\x86\x92 b\nPfeil.\n' >"$tmp/zeichora.txt"
printf 'drei Promille\n' >"$tmp/Normelo.txt"
printf '5\r\n100\r\n3\r\n7\r\nFenster\r\n' >"$tmp/Wörter.dat"
out=$("$pruefen" "$tmp/Texlauf-5b.txt" "$tmp/zeichora.txt" "$tmp/Normelo.txt" "$tmp/Wörter.dat"); status=$?
[ "$status" -eq 1 ] || fail "four files: status $status"$'\n'"$out"
for expected in "^Datei: $tmp/Texlauf-5b.txt  \(Texlauf.txt für Texlauf\)\$" '^In Ordnung: Texlauf nimmt die 2 Texte' \
                "^Datei: $tmp/zeichora.txt  \(Zeichora.txt für Zeichora\)\$" \
                '^Zeile 1: „→“ lässt sich auf einer deutschen Tastatur nicht tippen' \
                '^1 Problem: Zeichora nimmt diese Datei nicht' '^Zeile 1: Zur Aufgabe „drei Promille“ fehlt die Lösung' \
                "^Datei: $tmp/Wörter.dat  \(Woerter.dat für Ziehen\)\$" '^Level 1 .* hat 1 von 5 Wörtern'; do
  grep -Eq "$expected" <<<"$out" || fail "four files: missing $expected"$'\n'"$out"
done
out=$("$pruefen" "$tmp/Texlauf-5b.txt"); status=$?
[ "$status" -eq 0 ] || fail "a good file: status $status"$'\n'"$out"

# Without arguments: the file each exercise would read, the user's own first; for a file an exercise
# cannot use, the one it takes instead.
mkdir -p "$tmp/config/pultino" "$tmp/xdg/pultino"
printf 'Eigen \xe2\x86\x92.\n' >"$tmp/config/pultino/Texlauf.txt"
printf 'System.\n' >"$tmp/xdg/pultino/Texlauf.txt"
out=$("$pruefen"); status=$?
[ "$status" -eq 1 ] || fail "no arguments: status $status"$'\n'"$out"
for expected in "^Datei: $tmp/config/pultino/Texlauf.txt  \(Texlauf.txt für Texlauf\)\$" \
                "^Texlauf nimmt stattdessen: $tmp/xdg/pultino/Texlauf.txt\$" \
                '^In Ordnung: Zeichora nimmt die 31 Aufgaben' '^In Ordnung: Normelo nimmt die 24 Aufgaben' \
                '^In Ordnung: Die Übung lässt sich mit dieser Datei bis zum Ende spielen'; do
  grep -Eq "$expected" <<<"$out" || fail "no arguments: missing $expected"$'\n'"$out"
done
rm "$tmp/config/pultino/Texlauf.txt"
out=$("$pruefen"); status=$?
[ "$status" -eq 0 ] || fail "the samples and a system file: status $status"$'\n'"$out"

out=$("$pruefen" --help); status=$?
[ "$status" -eq 0 ] || fail "--help: status $status"
grep -q '^Aufruf: pultino-pruefen \[DATEI …\]' <<<"$out" || fail "--help: no usage line"$'\n'"$out"
grep -q "^    1\. $XDG_CONFIG_HOME/pultino/Normelo.txt  (" <<<"$out" || fail "--help: the user's file is not first"$'\n'"$out"

# Wrong use: what is wrong is named, then the usage; status 2.
for wrong in "--gibtsnicht|Unbekannte Option „--gibtsnicht“." \
             "brief.txt|Bei „brief.txt“ ist unklar, welche Übung die Datei liest: Ihr Name muss mit Woerter, Texlauf, Zeichora oder Normelo beginnen."; do
  IFS='|' read -r arguments said <<<"$wrong"
  err=$("$pruefen" "$arguments" 2>&1 >/dev/null); status=$?
  [ "$status" -eq 2 ] || fail "'$arguments': status $status"
  [ "$(head -n 1 <<<"$err")" = "$said" ] || fail "'$arguments': said"$'\n'"$err"
  grep -q '^Aufruf: ' <<<"$err" || fail "'$arguments': no usage line"$'\n'"$err"
done
echo "pultino-pruefen: all checks passed"
