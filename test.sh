#!/usr/bin/env bash
# Builds everything and runs every test headless.
# BUILD_DIR and CMAKE_ARGS choose another build (CI uses them for sanitizers);
# SKIP_DEPS=1 leaves out the check for missing packages.
set -euo pipefail
cd "$(dirname "$0")"
build="${BUILD_DIR:-build}"
[ "${SKIP_DEPS:-0}" = 1 ] || scripts/install-deps.sh
# shellcheck disable=SC2086
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release ${CMAKE_ARGS:-} >/dev/null
cmake --build "$build"
# The windows under test run on Qt's offscreen platform with a large screen.
unset QT_QPA_PLATFORM
# Qt keeps its runtime files in the build tree, so a test run leaves nothing in /tmp.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  export XDG_RUNTIME_DIR="$PWD/$build/xdg-runtime"
  mkdir -p -m 700 "$XDG_RUNTIME_DIR"
fi
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
