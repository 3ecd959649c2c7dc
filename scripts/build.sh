#!/usr/bin/env bash
# Configures and builds one flavour of the tree: build/ (normal) or build-asan/ (sanitizers).
set -euo pipefail
cd "$(dirname "$0")/.."
flavour=${1:-normal}
jobs=${JOBS:-$(nproc)}
case "$flavour" in
  normal) dir=build; extra=(-DCMAKE_BUILD_TYPE=RelWithDebInfo) ;;
  asan)   dir=build-asan; extra=(-DCMAKE_BUILD_TYPE=Debug -DNORREL_SANITIZE=ON -DNORREL_BUILD_BENCH=OFF) ;;
  *) echo "usage: $0 [normal|asan]" >&2; exit 2 ;;
esac
werror=OFF
[ "${CI:-}" = "true" ] && werror=ON
# A compiler cache, where one is installed, makes the second flavour and repeated builds quick.
launcher=()
command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$dir" -DNORREL_WERROR="$werror" "${launcher[@]}" "${extra[@]}" >/dev/null
cmake --build "$dir" -j"$jobs"
