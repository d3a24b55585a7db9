#!/bin/bash
# Which word list Ziehen reads (the checker without an argument names it), over the kinds of install:
# the build tree, and the suite installed with `cmake --install` into a temporary prefix; each with and
# without a list of the user's own, a list beside the programs and a system-wide list. The user's list
# always wins, the sample the suite brings comes last.
# Usage: test_woerter_orte.sh BUILD_DIR
set -u
build=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

prefix=$tmp/prefix
cmake --install "$build" --prefix "$prefix" >"$tmp/install.log" 2>&1 || { cat "$tmp/install.log" >&2; fail "cmake --install"; }
[ -x "$prefix/lib/pultino/pultino-woerter-pruefen" ] || fail "the checker is not installed in $prefix/lib/pultino"
sample_installed=$prefix/etc/xdg/pultino/Woerter.dat
[ -f "$sample_installed" ] || fail "the sample is not installed as $sample_installed"
sample_built=$build/etc/xdg/pultino/Woerter.dat
[ -f "$sample_built" ] || fail "the build tree holds no sample at $sample_built"
[ ! -e "$build/bin/Woerter.dat" ] || fail "a sample lies beside the programs in $build/bin"
# The typing exercises' samples lie beside the word list's, installed and in the build tree, and their
# checker is installed beside the programs.
for file in Texlauf.txt Zeichora.txt Normelo.txt; do
  [ -f "$prefix/etc/xdg/pultino/$file" ] || fail "the sample $file is not installed in $prefix/etc/xdg/pultino"
  [ -f "$build/etc/xdg/pultino/$file" ] || fail "the build tree holds no sample $file"
done
[ -x "$prefix/lib/pultino/pultino-pruefen" ] || fail "pultino-pruefen is not installed in $prefix/lib/pultino"

user=$tmp/config/pultino/Woerter.dat
system=$tmp/xdg/pultino/Woerter.dat
export XDG_CONFIG_HOME=$tmp/config XDG_CONFIG_DIRS=$tmp/xdg

# checker | lists put in place (user, beside, system, none) | the list it must check
cases=(
  "$build/bin/pultino-woerter-pruefen|none|$sample_built"
  "$build/bin/pultino-woerter-pruefen|user|$user"
  "$build/bin/pultino-woerter-pruefen|system|$system"
  "$build/bin/pultino-woerter-pruefen|user system|$user"
  "$prefix/bin/pultino-woerter-pruefen|none|$sample_installed"
  "$prefix/bin/pultino-woerter-pruefen|user|$user"
  "$prefix/bin/pultino-woerter-pruefen|beside|$prefix/lib/pultino/Woerter.dat"
  "$prefix/bin/pultino-woerter-pruefen|beside system|$prefix/lib/pultino/Woerter.dat"
  "$prefix/bin/pultino-woerter-pruefen|user beside system|$user"
  "$prefix/bin/pultino-woerter-pruefen|system|$system"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r checker lists expected <<<"$entry"
  rm -rf "$tmp/config" "$tmp/xdg" "$prefix/lib/pultino/Woerter.dat"
  mkdir -p "$(dirname "$user")" "$(dirname "$system")"
  for list in $lists; do
    case $list in
      user) cp "$sample_built" "$user" ;;
      beside) cp "$sample_built" "$prefix/lib/pultino/Woerter.dat" ;;
      system) cp "$sample_built" "$system" ;;
    esac
  done
  out=$(cd "$tmp" && "$checker"); status=$?
  [ "$status" -eq 0 ] || fail "$checker with $lists: status $status"$'\n'"$out"
  grep -qx "Datei: $expected" <<<"$out" || fail "$checker with $lists: did not check $expected"$'\n'"$out"
done

# A broken list of the user's own is named as such, not hidden by the sample.
printf '5\r\n100\r\n3\r\n7\r\nHaus\r\n' >"$user"
out=$("$build/bin/pultino-woerter-pruefen"); status=$?
[ "$status" -eq 1 ] || fail "broken user list: status $status"$'\n'"$out"
grep -qx "Datei: $user" <<<"$out" || fail "broken user list: not the one checked"$'\n'"$out"

# The typing exercises' files are found in the same order: the user's own before the installed sample.
out=$("$prefix/bin/pultino-pruefen"); status=$?
grep -qx "Datei: $prefix/etc/xdg/pultino/Texlauf.txt  (Texlauf.txt für Texlauf)" <<<"$out" ||
  fail "installed: the sample Texlauf.txt was not checked"$'\n'"$out"
mkdir -p "$tmp/config/pultino"
printf 'Ein eigener Text.\n' >"$tmp/config/pultino/Texlauf.txt"
out=$("$prefix/bin/pultino-pruefen"); status=$?
grep -qx "Datei: $tmp/config/pultino/Texlauf.txt  (Texlauf.txt für Texlauf)" <<<"$out" ||
  fail "installed: the user's Texlauf.txt was not the one checked"$'\n'"$out"
rm "$tmp/config/pultino/Texlauf.txt"

# No list anywhere: every place looked at, in order, each with what it is.
rm -f "$user" "$system" "$sample_installed"
out=$("$prefix/bin/pultino-woerter-pruefen"); status=$?
[ "$status" -eq 1 ] || fail "no list anywhere: status $status"$'\n'"$out"
expected="Die Wortliste Woerter.dat wurde nicht gefunden. Gesucht an diesen Stellen, in dieser Reihenfolge:
$user  (Ihre eigene Liste)
$prefix/lib/pultino/Woerter.dat  (neben den Programmen)
$system  (für alle Benutzer des Rechners)
$sample_installed  (die mitgelieferte Beispielliste)"
[ "$out" = "$expected" ] || fail "no list anywhere: said"$'\n'"$out"
echo "word list places: all checks passed"
