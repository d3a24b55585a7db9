#!/usr/bin/env bash
# One script behind the README's two commands:
#   scripts/setup.sh run   installs what is missing, builds, starts the launcher
#   scripts/setup.sh test  installs what is missing, builds, runs every test (also the sanitizer build)
# Safe to run again. As root it installs directly; as a normal user it asks sudo for the install only.
set -euo pipefail

mode=${1:-}
case "$mode" in run | test) ;; *) echo "usage: $0 run|test" >&2; exit 2 ;; esac

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$top"

# What building and running needs, and what the tests need on top.
run_packages=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-svg-dev libqt6svg6 qt6-image-formats-plugins
  fonts-freefont-ttf fonts-liberation fonts-comic-neue fonts-quicksand)
test_packages=(xvfb xdotool x11-utils imagemagick dbus-daemon at-spi2-core libx11-dev libxdamage-dev clang libclang-rt-14-dev appstream desktop-file-utils)

packages=("${run_packages[@]}")
[ "$mode" = test ] && packages+=("${test_packages[@]}")

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  as_root=()
  [ "$(id -u)" -eq 0 ] || as_root=(sudo)
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi

jobs=$(nproc 2>/dev/null || echo 2)

if [ "$mode" = run ]; then
  cmake --preset default >/dev/null
  cmake --build --preset default -j "$jobs"
  if [ -x "$top/build/bin/Pultino" ]; then
    exec "$top/build/bin/Pultino"
  fi
  exec "$top/build/bin/Klick"
fi

# test: the normal build with every test, then the sanitizer build with the same tests.
failed=0
cmake --preset default
cmake --build --preset default -j "$jobs"
# The soak tests run for minutes; they have their own command in the README.
ctest --preset default -j "$jobs" -LE soak || failed=1

cmake --preset asan
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs" -LE soak || failed=1

if [ -x Ziehen/fuzz/run.sh ]; then
  Ziehen/fuzz/run.sh 60 || failed=1
fi

if [ "$failed" -ne 0 ]; then
  echo "Some tests failed." >&2
  exit 1
fi
echo "All tests passed."
