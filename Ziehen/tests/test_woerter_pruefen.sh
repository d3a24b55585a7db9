#!/bin/bash
# The word list checker as a teacher runs it: what it prints and its exit status, and which list it
# checks without an argument (the one Ziehen would read).
set -u
pruefen=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Without an argument in the build tree: the sample beside Ziehen, which plays through.
out=$("$pruefen"); status=$?
[ "$status" -eq 0 ] || fail "sample: status $status"$'\n'"$out"
grep -qx "Datei: $(dirname "$pruefen")/Woerter.dat" <<<"$out" || fail "sample: does not say which file"$'\n'"$out"
grep -q '^In Ordnung' <<<"$out" || fail "sample: no verdict"$'\n'"$out"

# Every problem, each with its line, and status 1.
printf '5\r\n0\r\n3\r\n7\r\nHaus\r\nFenster\r\n\r\nWeihnachtsbaum\r\n' >"$tmp/Woerter.dat"
out=$("$pruefen" "$tmp/Woerter.dat"); status=$?
[ "$status" -eq 1 ] || fail "broken file: status $status"$'\n'"$out"
for expected in "^Datei: $tmp/Woerter.dat\$" '^Zeile 2: Die Fangweite ist 0' '^Zeile 5: Das Wort „Haus“' \
                '^Zeile 7: Eine leere Zeile' '^Zeile 8: Das Wort „Weihnachtsbaum“' '^Level 1 .* hat 2 von 5 Wörtern' \
                '^Level 7 ' '^[0-9]+ Probleme: Ziehen lädt diese Datei nicht'; do
  grep -Eq "$expected" <<<"$out" || fail "broken file: missing $expected"$'\n'"$out"
done

# A file that is not there, named relative to the current folder: the full path is printed.
out=$(cd "$tmp" && "$pruefen" fehlt.dat); status=$?
[ "$status" -eq 1 ] || fail "missing file: status $status"
grep -qx "Datei: $tmp/fehlt.dat" <<<"$out" || fail "missing file: no full path"$'\n'"$out"
grep -q 'nicht gefunden' <<<"$out" || fail "missing file: no reason"$'\n'"$out"

# Installed as the package lays it out: the checker beside Ziehen in lib/pultino, the command on the
# path a link to it. Without an argument it takes the list Ziehen would read: beside Ziehen, else the
# user's, else the system's; and says which.
prefix=$tmp/usr
mkdir -p "$prefix/bin" "$prefix/lib/pultino" "$tmp/home/pultino" "$tmp/etc/xdg/pultino"
cp "$pruefen" "$prefix/lib/pultino/pultino-woerter-pruefen"
ln -s ../lib/pultino/pultino-woerter-pruefen "$prefix/bin/pultino-woerter-pruefen"
: >"$prefix/lib/pultino/Ziehen"
sample=$(dirname "$pruefen")/Woerter.dat
for place in "$prefix/lib/pultino" "$tmp/home/pultino" "$tmp/etc/xdg/pultino"; do cp "$sample" "$place/"; done
run() { XDG_CONFIG_HOME=$tmp/home XDG_CONFIG_DIRS=$tmp/etc/xdg "$prefix/bin/pultino-woerter-pruefen" "$@"; }
for place in "$prefix/lib/pultino" "$tmp/home/pultino" "$tmp/etc/xdg/pultino"; do
  out=$(run); status=$?
  [ "$status" -eq 0 ] || fail "installed: status $status"$'\n'"$out"
  grep -qx "Datei: $place/Woerter.dat" <<<"$out" || fail "installed: did not check $place first"$'\n'"$out"
  rm "$place/Woerter.dat"
done
out=$(run); status=$?
[ "$status" -eq 1 ] || fail "no list anywhere: status $status"$'\n'"$out"
for place in "$prefix/lib/pultino" "$tmp/home/pultino" "$tmp/etc/xdg/pultino"; do
  grep -qx "$place/Woerter.dat" <<<"$out" || fail "no list anywhere: $place not named"$'\n'"$out"
done
out=$(run --help); status=$?
[ "$status" -eq 0 ] || fail "--help: status $status"
grep -q "^Aufruf: pultino-woerter-pruefen \[DATEI\]" <<<"$out" || fail "--help: no usage line"$'\n'"$out"
grep -q "1. $prefix/lib/pultino/Woerter.dat" <<<"$out" || fail "--help: places not listed"$'\n'"$out"

# Wrong use.
"$pruefen" a b >/dev/null 2>&1; status=$?
[ "$status" -eq 2 ] || fail "two arguments: status $status"
"$pruefen" --gibtsnicht >/dev/null 2>&1; status=$?
[ "$status" -eq 2 ] || fail "unknown option: status $status"
echo "pultino-woerter-pruefen: all checks passed"
