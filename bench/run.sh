#!/usr/bin/env bash
# Start-up benchmark under Xvfb: for each program, the time from process start until its window is
# mapped and its peak memory, against an empty Qt window, over RUNS runs each (default 9), taken in
# turn so that a slow moment of the machine hits all of them alike. Prints a Markdown table.
# Usage: bench/run.sh [BUILD_DIR] [RUNS] [PROGRAM...]
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$top/build}" && pwd)
runs=${2:-9}
shift 2 2>/dev/null || shift $#
programs=("$@")
[ ${#programs[@]} -gt 0 ] || programs=(Pultino Klick Doppelklick Ziehen Zeichora Normelo Texlauf)

probe=$build/bench/startup_probe
bare=$build/bench/bare_window
[ -x "$probe" ] && [ -x "$bare" ] || { echo "build the bench targets first (cmake --build $build)" >&2; exit 1; }

export E2E_LIB=$top/e2e/lib.sh
# shellcheck source=../e2e/lib.sh
source "$E2E_LIB"
e2e_start_x

available=()
for p in "${programs[@]}"; do [ -x "$build/bin/$p" ] && available+=("$p"); done

results=$(mktemp)
for run in $(seq 1 "$runs"); do
  for name in bare "${available[@]}"; do
    if [ "$name" = bare ]; then exe=$bare; else exe=$build/bin/$name; fi
    # Ziehen reads its word file from its own folder, which is where it is built.
    line=$(cd "$build/bin" && "$probe" "$exe") || { echo "$name failed to start" >&2; exit 1; }
    echo "$name $line" >>"$results"
  done
done

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
bare_ms=$(awk '$1 == "bare" { print $2 }' "$results" | median)
bare_kb=$(awk '$1 == "bare" { print $3 }' "$results" | median)

printf '| Program | Start-up (median of %s) | × bare | Peak memory | × bare |\n' "$runs"
printf '|---|---:|---:|---:|---:|\n'
row() { awk -v n="$1" -v ms="$2" -v kb="$3" -v bms="$bare_ms" -v bkb="$bare_kb" \
  'BEGIN { printf "| %s | %.1f ms | %.2f | %.1f MiB | %.2f |\n", n, ms, ms / bms, kb / 1024, kb / bkb }'; }
row "empty Qt window" "$bare_ms" "$bare_kb"
for name in "${available[@]}"; do
  row "$name" "$(awk -v n="$name" '$1 == n { print $2 }' "$results" | median)" \
    "$(awk -v n="$name" '$1 == n { print $3 }' "$results" | median)"
done
rm -f "$results"
