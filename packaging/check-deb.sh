#!/usr/bin/env bash
# What the package built by build-deb.sh must hold and declare: the programs in one folder, the three
# commands on the path with their manual pages, the system-wide word list and texts as conffiles and
# nowhere else, desktop entries that start files of the package, stripped and hardened programs with their
# debug symbols beside, and the dependencies needed at run time.
# Usage: packaging/check-deb.sh OUT
set -uo pipefail
out=${1:?Aufruf: check-deb.sh AUSGABEORDNER}
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

deb=$(ls "$out"/pultino_*.deb 2>/dev/null | head -n 1)
dbgsym=$(ls "$out"/pultino-dbgsym_*.deb 2>/dev/null | head -n 1)
[ -f "$deb" ] || { echo "FAIL: no package in $out: run build-deb.sh first" >&2; exit 1; }
[ -f "$dbgsym" ] || fail "no -dbgsym package beside $deb"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root/pkg"
mkdir -p "$root/control"
dpkg-deb -e "$deb" "$root/control"
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# The suite's programs and fonts: programme.txt.
mapfile -t suite < <(awk -F'|' '$1 == "programm" { print $2 }' "$top/programme.txt")
mapfile -t font_packages < <(awk -F'|' '$1 == "schrift" { print $2 }' "$top/programme.txt")
programs=("${suite[@]}" pultino-woerter-pruefen pultino-pruefen pultino-ergebnisse)

# Programs: all in /usr/lib/pultino, and nowhere else an executable file.
for p in "${programs[@]}"; do
  [ -f "$root/pkg/usr/lib/pultino/$p" ] && [ -x "$root/pkg/usr/lib/pultino/$p" ] ||
    fail "/usr/lib/pultino/$p is missing or not executable"
done
# The results store the exercises load with their first result lies beside them.
[ -f "$root/pkg/usr/lib/pultino/pultino_ergebnisablage.so" ] || fail "/usr/lib/pultino/pultino_ergebnisablage.so is missing"
stray=$(cd "$root/pkg" && find . -type f -perm -u+x ! -path './usr/lib/pultino/*')
[ -z "$stray" ] || fail "executable files outside /usr/lib/pultino: $stray"

# Commands on the path: relative links into that folder, each with its manual page.
for link in "pultino ../lib/pultino/Pultino" "pultino-woerter-pruefen ../lib/pultino/pultino-woerter-pruefen" \
            "pultino-pruefen ../lib/pultino/pultino-pruefen" \
            "pultino-ergebnisse ../lib/pultino/pultino-ergebnisse"; do
  read -r command target <<<"$link"
  [ -L "$root/pkg/usr/bin/$command" ] || { fail "/usr/bin/$command is not a link"; continue; }
  [ "$(readlink "$root/pkg/usr/bin/$command")" = "$target" ] ||
    fail "/usr/bin/$command points to $(readlink "$root/pkg/usr/bin/$command"), not $target"
  [ -f "$root/pkg/usr/share/man/man1/$command.1.gz" ] || fail "no manual page $command(1)"
done

# The teachers' files: the system-wide ones under /etc, conffiles; no copy beside the programs.
for file in Woerter.dat Texlauf.txt Zeichora.txt Normelo.txt; do
  [ -f "$root/pkg/etc/xdg/pultino/$file" ] || fail "/etc/xdg/pultino/$file is missing"
  grep -qx "/etc/xdg/pultino/$file" "$root/control/conffiles" 2>/dev/null ||
    fail "/etc/xdg/pultino/$file is not listed in conffiles"
  beside=$(cd "$root/pkg" && find . -name "$file" ! -path "./etc/xdg/pultino/$file")
  [ -z "$beside" ] || fail "$file is installed elsewhere as well: $beside"
done

# Desktop entries: one per program, ids example.pultino.<Program>, each starting a file of the package.
for p in "${suite[@]}"; do
  entry=$root/pkg/usr/share/applications/example.pultino.$p.desktop
  [ -f "$entry" ] || { fail "no desktop entry example.pultino.$p.desktop"; continue; }
  exec=$(sed -n 's/^Exec=//p' "$entry")
  case $exec in
    /*) [ -x "$root/pkg$exec" ] || fail "$p's desktop entry starts $exec, which the package lacks" ;;
    *) [ -e "$root/pkg/usr/bin/$exec" ] || fail "$p's desktop entry starts $exec, not on the package's path" ;;
  esac
  [ -f "$root/pkg/usr/share/icons/hicolor/scalable/apps/example.pultino.$p.svg" ] || fail "no icon for $p"
done
[ -f "$root/pkg/usr/share/metainfo/example.pultino.Pultino.metainfo.xml" ] || fail "no AppStream metadata"
[ -f "$root/pkg/usr/share/doc/pultino/copyright" ] || fail "no copyright file"

# Stripped, hardened (full RELRO: bound at start), position-independent.
for p in "${programs[@]}"; do
  f=$root/pkg/usr/lib/pultino/$p
  [ -f "$f" ] || continue
  elf=$(readelf -h -l -S -d "$f" 2>&1)
  grep -q '\.debug_info' <<<"$elf" && fail "$p is not stripped"
  grep -Eq 'BIND_NOW|FLAGS_1.*NOW' <<<"$elf" || fail "$p is not bound at start (no BIND_NOW)"
  grep -q GNU_RELRO <<<"$elf" || fail "$p has no RELRO segment"
  grep -q 'DYN (Position-Independent Executable' <<<"$elf" || fail "$p is not position-independent"
done
debug_files=$(dpkg-deb -c "$dbgsym" 2>/dev/null | grep -c '/usr/lib/debug/.build-id/.*\.debug$')
[ "$debug_files" -ge ${#programs[@]} ] || fail "the -dbgsym package holds $debug_files debug files for ${#programs[@]} programs"

# What running needs beyond the linked libraries, and the Wayland plugin recommended.
depends=$(dpkg-deb -f "$deb" Depends)
# libqt6sql6-sqlite: the SQLite driver the results are kept with, a plugin dpkg-shlibdeps cannot see.
for needed in libqt6gui6 libqt6widgets6 libqt6svg6 libqt6sql6-sqlite libqt6sql6 libqt6charts6 "${font_packages[@]}"; do
  grep -Eq "(^|, )$needed( |,|$)" <<<"$depends" || fail "Depends lacks $needed: $depends"
done
# FreeSans is only a fallback behind Liberation Sans.
! grep -q fonts-freefont <<<"$depends" || fail "Depends names fonts-freefont: $depends"
grep -Eq "(^|, )qt6-wayland( |,|$)" <<<"$(dpkg-deb -f "$deb" Recommends)" || fail "qt6-wayland is not recommended"

# One version: the changelog's, in the manual pages and the AppStream release, with its date.
version=$(dpkg-parsechangelog -l "$top/debian/changelog" -S Version)
date=$(date -u -d "$(dpkg-parsechangelog -l "$top/debian/changelog" -S Date)" +%F)
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the package is $(dpkg-deb -f "$deb" Version), the changelog says $version"
for page in pultino pultino-woerter-pruefen pultino-pruefen pultino-ergebnisse; do
  zcat "$root/pkg/usr/share/man/man1/$page.1.gz" 2>/dev/null | head -n 1 | grep -qF "\"Pultino $version\"" ||
    fail "$page(1) does not say Pultino $version"
done
grep -qF "<release version=\"$version\" date=\"$date\"/>" "$root/pkg/usr/share/metainfo/example.pultino.Pultino.metainfo.xml" ||
  fail "the AppStream release is not $version of $date"

if [ "$failures" -ne 0 ]; then
  echo "$failures problem(s) in $deb" >&2
  exit 1
fi
echo "PASS: $deb holds and declares what an installed suite needs"
