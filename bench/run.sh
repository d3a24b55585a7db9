#!/usr/bin/env bash
# Start-up benchmark under Xvfb: for each program, the time from process start until its window is
# mapped, until something is first drawn into it, and its peak memory, against an empty Qt window (and, for reference, a Qt window showing one
# label), over RUNS runs each (default 9), taken in turn so that a slow moment of the machine hits all
# of them alike. Prints a Markdown table; the ratios are against the empty window.
# Usage: bench/run.sh [BUILD_DIR] [RUNS] [PROGRAM...]
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(mkdir -p "${1:-$top/build}" && cd "${1:-$top/build}" && pwd)
runs=${2:-9}
shift 2 2>/dev/null || shift $#
programs=("$@")
[ ${#programs[@]} -gt 0 ] || mapfile -t programs < <(awk -F'|' '$1 == "programm" { print $2 }' "$top/programme.txt")

# The benchmark's own programs are built only when asked; turn them on in this build and build what
# is measured.
configure=(-DPULTINO_BENCH=ON)
[ -f "$build/CMakeCache.txt" ] || configure+=(-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo)
cmake -S "$top" -B "$build" "${configure[@]}" >/dev/null
# Ninja prints what failed on its standard output: keep it out of the table, show it on failure.
if ! log=$(cmake --build "$build" --target bare_window text_window startup_probe "${programs[@]}" 2>&1); then
  echo "$log" >&2
  exit 1
fi
probe=$build/bench/startup_probe
bare=$build/bench/bare_window

export E2E_LIB=$top/e2e/lib.sh
# shellcheck source=../e2e/lib.sh
source "$E2E_LIB"
e2e_start_x

available=()
for p in "${programs[@]}"; do [ -x "$build/bin/$p" ] && available+=("$p"); done

results=$(mktemp)
text=$build/bench/text_window
for run in $(seq 1 "$runs"); do
  for name in bare text "${available[@]}"; do
    case $name in
      bare) exe=$bare ;;
      text) exe=$text ;;
      *) exe=$build/bin/$name ;;
    esac
    # Ziehen reads the build tree's sample list unless the user has a list of their own.
    line=$(cd "$build/bin" && "$probe" "$exe") || { echo "$name failed to start" >&2; exit 1; }
    echo "$name $line" >>"$results"
  done
done

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
# column: 2 = until mapped, 3 = until first drawn, 4 = peak KiB
med() { awk -v n="$1" -v c="$2" '$1 == n { print $c }' "$results" | median; }
bare_map=$(med bare 2); bare_draw=$(med bare 3); bare_kb=$(med bare 4)

printf '| Program | Window mapped | × empty | First drawn | × empty | Peak memory | × empty |\n'
printf '|---|---:|---:|---:|---:|---:|---:|\n'
row() {
  awk -v n="$1" -v m="$(med "$2" 2)" -v d="$(med "$2" 3)" -v kb="$(med "$2" 4)" \
    -v bm="$bare_map" -v bd="$bare_draw" -v bkb="$bare_kb" \
    'BEGIN { printf "| %s | %.1f ms | %.2f | %.1f ms | %.2f | %.1f MiB | %.2f |\n", n, m, m / bm, d, d / bd, kb / 1024, kb / bkb }'
}
row "empty Qt window" bare
row "Qt window with one label" text
for name in "${available[@]}"; do row "$name" "$name"; done
echo
echo "Median of $runs runs each; ratios against the empty window."
rm -f "$results"
