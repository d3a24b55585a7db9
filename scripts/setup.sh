#!/usr/bin/env bash
# One script behind the README's two commands:
#   scripts/setup.sh run   installs what is missing, builds, starts the launcher
#   scripts/setup.sh test  installs what is missing, checks the formatting, builds with warnings as errors,
#                          runs every test (the Debian package and lintian included), then the sanitizer
#                          build, then the fuzzer
# Safe to run again. As root it installs directly; as a normal user it asks sudo for the install only.
set -euo pipefail

mode=${1:-}
case "$mode" in run | test) ;; *) echo "usage: $0 run|test" >&2; exit 2 ;; esac

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$top"

# Without a graphical desktop there is nothing to open a window on: say so before minutes of building.
if [ "$mode" = run ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Keine grafische Arbeitsumgebung: weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt, daher kann kein" >&2
  echo "Fenster geöffnet werden. Starten Sie den Befehl in einem Terminal auf dem Desktop des Rechners." >&2
  echo "No graphical desktop (neither DISPLAY nor WAYLAND_DISPLAY is set): there is nothing to open a" >&2
  echo "window on. Run this in a terminal on the machine's desktop, not over SSH or in a container." >&2
  exit 1
fi

# What building and running needs: compiler and build tools, Qt, the Wayland platform plugin (X11's is
# in libqt6gui6), the SVG plugins for the faces and icons, the fonts the windows name (programme.txt), and
# libxcb's headers with its X keyboard extension, through which the keyboard panel follows Caps Lock and the
# desktop's keyboard layout, Qt SQL's SQLite driver that keeps the learner's results, and Qt Charts for the
# progress window (whose CMake files need Qt OpenGL's, which Debian 12's qt6-charts-dev does not pull in).
mapfile -t font_packages < <(awk -F'|' '$1 == "schrift" { print $2 }' programme.txt)
run_packages=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-svg-dev libqt6svg6 qt6-wayland libxcb1-dev
  libxcb-xkb-dev libqt6sql6-sqlite qt6-charts-dev libqt6opengl6-dev "${font_packages[@]}")
# What the tests need on top: real windows under X11 and Wayland, the formatter, the fuzzer's clang,
# the accessibility bus through which tests read windows as a screen reader does, desktop-entry and AppStream
# validators, Debian's packaging tools with lintian (dpkg-buildpackage insists on build-essential),
# the Tango icons that debian/copyright's check compares the pictures with, and a learner's desktop for
# the keyboard panel: a window manager and the German keyboard layout.
test_packages=(xvfb xdotool x11-utils imagemagick dbus-daemon at-spi2-core python3-pyatspi libx11-dev
  libxdamage-dev weston openbox x11-xkb-utils clang clang-format
  orca speech-dispatcher libclang-rt-14-dev appstream desktop-file-utils build-essential debhelper dpkg-dev lintian tango-icon-theme)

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
  # The programs only; the tests are built by the test command.
  cmake --build --preset default -j "$jobs" --target programs
  exec "$top/build/bin/Pultino"
fi

failed=0
started=$(date +%s)
step() { echo; echo "== $* ($(($(date +%s) - started)) s)"; }

# Every C and C++ file formatted with the committed .clang-format.
step "Formatting"
if files=$(git ls-files '*.c' '*.cpp' '*.h' 2>/dev/null) && [ -n "$files" ]; then
  xargs -d '\n' clang-format --dry-run --Werror <<<"$files" || { echo "Formatting differs (clang-format -i)." >&2; failed=1; }
else
  find . -path './build*' -prune -o \( -name '*.c' -o -name '*.cpp' -o -name '*.h' \) -print0 |
    xargs -0 clang-format --dry-run --Werror || { echo "Formatting differs (clang-format -i)." >&2; failed=1; }
fi

# The normal build, warnings as errors, with every test: the Debian package is built from a copy of
# the tree and checked by lintian, and the installed-suite test runs from it. The timing tests (label
# perf) run afterwards on their own, so no other test disturbs them; the soak tests have their own
# command in the README.
step "Build (warnings as errors)"
cmake --preset ci
cmake --build --preset ci -j "$jobs"
step "Tests"
ctest --preset ci -j "$jobs" || failed=1
step "Timing tests"
ctest --preset perf --no-tests=ignore || failed=1

# The same tests in the address+undefined sanitizer build, less timing, soak and the package (built
# without sanitizers by Debian's tools).
step "Sanitizer build"
cmake --preset asan
cmake --build --preset asan -j "$jobs"
step "Sanitizer tests"
ctest --preset asan -j "$jobs" || failed=1

if [ -x Ziehen/fuzz/run.sh ]; then
  step "Fuzzing the file readers"
  Ziehen/fuzz/run.sh 60 || failed=1
fi

step "Done"
if [ "$failed" -ne 0 ]; then
  echo "Some tests failed." >&2
  exit 1
fi
echo "All tests passed."
