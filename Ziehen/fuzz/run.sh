#!/bin/bash
# Fuzzes the word file reader with libFuzzer under the address and undefined-behaviour sanitizers.
# Usage: run.sh SECONDS   (exit status non-zero on a crash, a leak or a hang)
# Needs clang (clang-14 and libclang-rt-14-dev on Debian 12) and the Qt 6 Core development files.
set -euo pipefail

seconds=${1:?Aufruf: run.sh SEKUNDEN}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
out=${ZIEHEN_FUZZ_DIR:-$root/build-fuzz-ziehen}
cxx=${CXX_FUZZ:-$(command -v clang++-14 || command -v clang++)}

mkdir -p "$out/corpus"
qt_flags=$(pkg-config --cflags Qt6Core)
qt_libs=$(pkg-config --libs Qt6Core)

# shellcheck disable=SC2086 # the pkg-config flags are lists
"$cxx" -std=c++20 -g -O1 -fPIC -fno-omit-frame-pointer \
  -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I"$root/common" -I"$root/Ziehen" $qt_flags \
  "$here/woerter_fuzz.cpp" \
  "$root/Ziehen/woerter.cpp" "$root/Ziehen/woerter_pruefung.cpp" "$root/Ziehen/ziehen_rules.cpp" \
  "$root/common/text.cpp" "$root/common/textfile.cpp" "$root/common/random.cpp" \
  $qt_libs -o "$out/woerter_fuzz"

# Lines near the 16-bit limit are hard to grow by mutation alone: start from one just past it.
if [ ! -e "$out/corpus/lange_zeile.dat" ]; then
  { printf '5\r\n100\r\n3\r\n7\r\nFenster\r\n'; head -c 32768 /dev/zero | tr '\0' 'x'; printf '\r\n'; } \
    >"$out/corpus/lange_zeile.dat"
fi

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
# New inputs go into the working corpus in the build folder; the seeds in the tree stay as they are.
cd "$out"
exec "$out/woerter_fuzz" "$out/corpus" "$here/seeds" \
  -dict="$here/woerter.dict" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -max_len=70000 -print_final_stats=1
