#!/usr/bin/env bash
# The progress window with many results under Xvfb: from building the window until it has read the file
# and drawn each of its pages once, the median of RUNS openings (default 5) of a file with COUNT results
# (default 10000, spread over 90 days), and the reading alone. The target is under 300 ms.
# Usage: bench/fortschritt.sh [BUILD_DIR] [COUNT] [RUNS]
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(mkdir -p "${1:-$top/build}" && cd "${1:-$top/build}" && pwd)
count=${2:-10000}
runs=${3:-5}

configure=(-DPULTINO_BENCH=ON)
[ -f "$build/CMakeCache.txt" ] || configure+=(-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo)
cmake -S "$top" -B "$build" "${configure[@]}" >/dev/null
if ! log=$(cmake --build "$build" --target fortschritt_fenster_bench 2>&1); then
  echo "$log" >&2
  exit 1
fi

export E2E_LIB=$top/e2e/lib.sh
# shellcheck source=../e2e/lib.sh
source "$E2E_LIB"
e2e_start_x
"$build/bench/fortschritt_fenster_bench" messen "$count" "$runs"
