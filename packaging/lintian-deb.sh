#!/usr/bin/env bash
# lintian on the packages built by build-deb.sh: their .changes, and through it the source package,
# the binary package and its debug symbols. Fails on any error or warning; informational and pedantic tags are shown, not failed.
# Usage: packaging/lintian-deb.sh OUT
set -euo pipefail
out=${1:?Aufruf: lintian-deb.sh AUSGABEORDNER}
changes=("$out"/pultino_*.changes)
[ -f "${changes[0]}" ] || { echo "no .changes in $out: run build-deb.sh first" >&2; exit 1; }
grep -q '\.dsc$' "${changes[0]}" || { echo "${changes[0]} lists no source package" >&2; exit 1; }
lintian --fail-on error,warning --display-info --pedantic "${changes[@]}"
echo "lintian: no error, no warning"
