#!/usr/bin/env bash
# Builds the Debian source and binary packages with Debian's own tools (dpkg-buildpackage, debhelper)
# from a copy of the tree, so that nothing is written outside OUT: dpkg-buildpackage puts its results
# beside the tree it builds. The rules and window tests run during the build unless DEB_BUILD_OPTIONS
# holds nocheck. The copy holds what git tracks or would track (no build folders); without git, the tree less
# its build folders.
# Usage: packaging/build-deb.sh OUT
#   OUT/pultino_<version>_<arch>.deb, the -dbgsym package, the source package (.dsc, .tar.xz),
#   .buildinfo and .changes; OUT/build.log
set -euo pipefail

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=$(mkdir -p "${1:?Aufruf: build-deb.sh AUSGABEORDNER}" && cd "$1" && pwd)
case "$out/" in "$top/debian/"*) echo "build-deb.sh: OUT must not lie inside debian/" >&2; exit 2 ;; esac

# Only what an earlier run of this script left.
rm -rf "$out/src"
rm -f "$out"/pultino*.deb "$out"/pultino_*.changes "$out"/pultino_*.buildinfo "$out"/pultino_*.dsc \
  "$out"/pultino_*.tar.* "$out/build.log"
tree=$out/src/pultino
mkdir -p "$tree"

list=$out/src/files
if git -C "$top" ls-files -z --cached --others --exclude-standard >"$list" 2>/dev/null; then
  # Tracked files deleted in the work tree are not copied.
  (cd "$top" && while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done <"$list" |
    tar --null --no-recursion -T - -cf -) | tar -xf - -C "$tree"
else
  (cd "$top" && tar --exclude='./build' --exclude='./build-*' --exclude=./.git -cf - .) | tar -xf - -C "$tree"
fi

jobs=$(nproc 2>/dev/null || echo 2)
echo "Building the package in $tree (log: $out/build.log)"
if ! (cd "$tree" && dpkg-buildpackage -us -uc -j"$jobs") </dev/null >"$out/build.log" 2>&1; then
  tail -n 40 "$out/build.log" >&2
  echo "build-deb.sh: dpkg-buildpackage failed; the tree is kept in $tree" >&2
  exit 1
fi
mv "$out"/src/pultino*.deb "$out"/src/pultino_*.changes "$out"/src/pultino_*.buildinfo "$out"/src/pultino_*.dsc \
  "$out"/src/pultino_*.tar.* "$out/"
rm -rf "$out/src"
ls -l "$out"/pultino*.deb
