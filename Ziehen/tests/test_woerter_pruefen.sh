#!/bin/bash
# The word file checker as a teacher runs it: what it prints and its exit status.
set -u
pruefen=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Without an argument: the sample beside the program, which plays through.
out=$("$pruefen"); status=$?
[ "$status" -eq 0 ] || fail "sample: status $status"$'\n'"$out"
grep -q '^In Ordnung' <<<"$out" || fail "sample: no verdict"$'\n'"$out"

# Every problem, each with its line, and status 1.
printf '5\r\n0\r\n3\r\n7\r\nHaus\r\nFenster\r\n\r\nWeihnachtsbaum\r\n' >"$tmp/Woerter.dat"
out=$("$pruefen" "$tmp/Woerter.dat"); status=$?
[ "$status" -eq 1 ] || fail "broken file: status $status"$'\n'"$out"
for expected in '^Zeile 2: Die Fangweite ist 0' '^Zeile 5: Das Wort „Haus“' '^Zeile 7: Eine leere Zeile' \
                '^Zeile 8: Das Wort „Weihnachtsbaum“' '^Level 1 .* hat 2 von 5 Wörtern' '^Level 7 ' \
                '^[0-9]+ Probleme:'; do
  grep -Eq "$expected" <<<"$out" || fail "broken file: missing $expected"$'\n'"$out"
done

# A file that is not there.
out=$("$pruefen" "$tmp/fehlt.dat"); status=$?
[ "$status" -eq 1 ] || fail "missing file: status $status"
grep -q 'nicht gefunden' <<<"$out" || fail "missing file: no reason"$'\n'"$out"

# Wrong use.
"$pruefen" a b >/dev/null; status=$?
[ "$status" -eq 2 ] || fail "two arguments: status $status"
echo "WoerterPruefen: all checks passed"
