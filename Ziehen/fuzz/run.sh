#!/bin/bash
# Fuzzes the file readers with libFuzzer under the address and undefined-behaviour sanitizers: the word
# file's, then the typing exercises' (lehrstoff/fuzz), each for half the time.
# Usage: run.sh SECONDS   (exit status non-zero on a crash, a leak or a hang)
# Needs clang (clang-14 and libclang-rt-14-dev on Debian 12). The target is built by CMake from the
# same libraries as the programs, in a clang build folder of its own (build-fuzz/, or $PULTINO_FUZZ_DIR).
set -euo pipefail

seconds=${1:?Aufruf: run.sh SEKUNDEN}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
out=${PULTINO_FUZZ_DIR:-$root/build-fuzz}
cc=${CC_FUZZ:-$(command -v clang-14 || command -v clang)}
cxx=${CXX_FUZZ:-$(command -v clang++-14 || command -v clang++)}
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

# The libraries the fuzz target links get the coverage hooks, only the fuzz target libFuzzer's main (see
# Ziehen/CMakeLists.txt).
mkdir -p "$out"
cmake -S "$root" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx" "${launcher[@]}" \
  -DPULTINO_SANITIZE=ON -DPULTINO_FUZZ=ON -DBUILD_TESTING=OFF >"$out/configure.log" 2>&1 ||
  { cat "$out/configure.log" >&2; exit 1; }
cmake --build "$out" --target woerter_fuzz lehrstoff_fuzz
mkdir -p "$out/corpus" "$out/corpus_lehrstoff"

# Lines near the 16-bit limit are hard to grow by mutation alone: start from one just past it.
if [ ! -e "$out/corpus/lange_zeile.dat" ]; then
  { printf '5\r\n100\r\n3\r\n7\r\nFenster\r\n'; head -c 32768 /dev/zero | tr '\0' 'x'; printf '\r\n'; } \
    >"$out/corpus/lange_zeile.dat"
fi

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
# New inputs go into the working corpora in the build folder; the seeds in the tree stay as they are.
cd "$out"
first=$(((seconds + 1) / 2))
"$out/bin/woerter_fuzz" "$out/corpus" "$here/seeds" \
  -dict="$here/woerter.dict" -max_total_time="$first" -timeout=10 -rss_limit_mb=2048 \
  -max_len=70000 -print_final_stats=1
lehrstoff=$root/lehrstoff/fuzz
exec "$out/bin/lehrstoff_fuzz" "$out/corpus_lehrstoff" "$lehrstoff/seeds" \
  -dict="$lehrstoff/lehrstoff.dict" -max_total_time="$((seconds - first))" -timeout=10 -rss_limit_mb=2048 \
  -max_len=20000 -print_final_stats=1
