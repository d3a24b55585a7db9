#!/usr/bin/env bash
# Keystroke benchmark under Xvfb: how long a key takes until the X server shows the repainted input box
# and keyboard picture, in Zeichora and in Texlauf, and for comparison with the keyboard window closed
# (see bench/tastendruck.cpp).
# Usage: bench/tastendruck.sh [BUILD_DIR] [ROUNDS]
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(mkdir -p "${1:-$top/build}" && cd "${1:-$top/build}" && pwd)
rounds=${2:-20}

configure=(-DPULTINO_BENCH=ON)
[ -f "$build/CMakeCache.txt" ] || configure+=(-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo)
cmake -S "$top" -B "$build" "${configure[@]}" >/dev/null
if ! log=$(cmake --build "$build" --target tastendruck 2>&1); then
  echo "$log" >&2
  exit 1
fi

export E2E_LIB=$top/e2e/lib.sh
# shellcheck source=../e2e/lib.sh
source "$E2E_LIB"
e2e_start_x
for program in Zeichora Texlauf; do
  "$build/bench/tastendruck" "$program" "$rounds"
  "$build/bench/tastendruck" "$program" "$rounds" ohne
done
