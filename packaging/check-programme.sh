#!/usr/bin/env bash
# The places that must name the programs and fonts by hand, against programme.txt: debian/control (the
# fonts in Depends and, for the tests, in Build-Depends with <!nocheck>; each exercise in the package
# description) and the manual page pultino(1) (each exercise under ÜBUNGEN, no other).
# Usage: packaging/check-programme.sh BUILT_MANUAL_PAGE
set -uo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
page=${1:?Aufruf: check-programme.sh pultino.1}
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

mapfile -t exercises < <(awk -F'|' '$1 == "programm" && $7 != "" { print $2 }' "$top/programme.txt")
mapfile -t fonts < <(awk -F'|' '$1 == "schrift" { print $2 }' "$top/programme.txt")
[ ${#exercises[@]} -gt 0 ] && [ ${#fonts[@]} -gt 0 ] || fail "programme.txt names no exercise or no font"

control=$top/debian/control
field() { # the value of a field of the binary (or source) paragraph, continuation lines joined
  awk -v want="$1" -v para="$2" '
    /^$/ { n++ } n == para && /^[A-Za-z-]+:/ { f = $1; sub(/:$/, "", f); v = $0; sub(/^[^:]+:/, "", v); if (f == want) print v; next }
    n == para && /^[ \t]/ && f == want { print }' "$control"
}
build_depends=$(field Build-Depends 0 | tr -d '\n')
depends=$(field Depends 1 | tr -d '\n')
description=$(field Description 1)
for font in "${fonts[@]}"; do
  grep -Eq "(^|[ ,])$font( |,|$)" <<<"$depends" || fail "debian/control: Depends lacks $font"
  grep -Eq "(^|[ ,])$font <!nocheck>" <<<"$build_depends" || fail "debian/control: Build-Depends lacks $font <!nocheck>"
done
for package in $(grep -o 'fonts-[a-z0-9-]*' <<<"$depends $build_depends" | sort -u); do
  printf '%s\n' "${fonts[@]}" | grep -qx "$package" || fail "debian/control names $package, which programme.txt does not"
done
for exercise in "${exercises[@]}"; do
  grep -Eq "^ +- $exercise: " <<<"$description" || fail "debian/control: the description does not list $exercise"
done
listed=$(grep -Ec '^ +- [A-Z][a-z]+: ' <<<"$description")
[ "$listed" -eq ${#exercises[@]} ] || fail "debian/control: the description lists $listed exercises, programme.txt ${#exercises[@]}"

[ -f "$page" ] || fail "no manual page $page"
mapfile -t in_page < <(awk '/^\.SH /{ s = $2 } s == "ÜBUNGEN" && prev == ".TP" && /^\.B / { print $2 } { prev = $0 }' "$page")
[ "${in_page[*]}" = "${exercises[*]}" ] ||
  fail "$(basename "$page") lists the exercises '${in_page[*]}', programme.txt '${exercises[*]}'"

if [ "$failures" -ne 0 ]; then
  echo "$failures place(s) differ from programme.txt" >&2
  exit 1
fi
echo "PASS: debian/control and $(basename "$page") name the ${#exercises[@]} exercises and ${#fonts[@]} font packages of programme.txt"
