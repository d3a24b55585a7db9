#!/usr/bin/env bash
# debian/copyright against the tree: every Files: pattern matches at least one file of the source, and
# no picture that is byte for byte a Tango icon (as the tango-icon-theme package installs them) falls
# under a stanza that credits only this project. The last stanza whose pattern matches a file is the
# one that governs it, as the copyright format has it.
# Usage: packaging/check-copyright.sh [TANGO_DIR]   (default /usr/share/icons/Tango)
set -uo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
tango=${1:-/usr/share/icons/Tango}
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

cd "$top"
if ! files=$(git ls-files 2>/dev/null) || [ -z "$files" ]; then
  files=$(find . -path ./.git -prune -o -path './build*' -prune -o -type f -print | sed 's|^\./||')
fi
mapfile -t files <<<"$files"

# One line per pattern: stanza number, pattern; one per stanza: stanza number, "=", its Copyright text.
declare -a patterns=() stanza_of_pattern=() holders=()
while IFS=$'\t' read -r kind stanza value; do
  case $kind in
    pattern) patterns+=("$value"); stanza_of_pattern+=("$stanza") ;;
    copyright) holders[$stanza]+="$value"$'\n' ;;
  esac
done < <(awk '
  BEGIN { stanza = -1 }
  /^$/ { field = ""; next }
  /^[A-Za-z-]+:/ {
    field = $1; sub(/:$/, "", field); value = $0; sub(/^[A-Za-z-]+:[ \t]*/, "", value)
    if (field == "Files") stanza++
  }
  /^[ \t]/ { value = $0; sub(/^[ \t]+/, "", value) }
  field == "Files" { n = split(value, p, /[ \t]+/); for (i = 1; i <= n; i++) if (p[i] != "") print "pattern\t" stanza "\t" p[i] }
  field == "Copyright" && stanza >= 0 { print "copyright\t" stanza "\t" value }
' debian/copyright)
[ ${#patterns[@]} -gt 0 ] || fail "debian/copyright has no Files: stanza"

# Every pattern names something.
for i in "${!patterns[@]}"; do
  found=0
  for f in "${files[@]}"; do
    # shellcheck disable=SC2053
    [[ $f == ${patterns[$i]} ]] && { found=1; break; }
  done
  [ "$found" -eq 1 ] || fail "Files: ${patterns[$i]} matches no file of the source"
done

# The stanza that governs a file: the last one with a matching pattern.
governing() {
  local f=$1 i stanza=-1
  for i in "${!patterns[@]}"; do
    # shellcheck disable=SC2053
    [[ $f == ${patterns[$i]} ]] && stanza=${stanza_of_pattern[$i]}
  done
  echo "$stanza"
}

# Pictures identical to a Tango icon must credit its authors, not this project alone.
if [ -d "$tango" ]; then
  declare -A tango_sums=()
  while read -r sum path; do tango_sums[$sum]=$path; done < <(find "$tango" -type f \( -name '*.png' -o -name '*.svg' \) -exec sha256sum {} +)
  checked=0
  for f in "${files[@]}"; do
    case $f in *.png | *.svg) ;; *) continue ;; esac
    sum=$(sha256sum "$f" | cut -d' ' -f1)
    [ -n "${tango_sums[$sum]:-}" ] || continue
    checked=$((checked + 1))
    stanza=$(governing "$f")
    if [ "$stanza" -lt 0 ]; then
      fail "$f (the Tango icon ${tango_sums[$sum]}) is under no stanza"
    elif ! grep -q 'Jakub Steiner' <<<"${holders[$stanza]}" || grep -q 'Pultino-Projekt' <<<"${holders[$stanza]}"; then
      fail "$f is the Tango icon ${tango_sums[$sum]} but its stanza credits: ${holders[$stanza]//$'\n'/; }"
    fi
  done
  echo "$checked pictures are Tango icons"
  [ "$checked" -gt 0 ] || fail "no picture of the tree matches a Tango icon in $tango: is tango-icon-theme installed?"
else
  fail "$tango is missing (package tango-icon-theme)"
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures problem(s) in debian/copyright" >&2
  exit 1
fi
echo "PASS: every Files: pattern matches, every Tango icon is credited to its authors"
