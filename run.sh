#!/usr/bin/env bash
# Builds and runs one program: ./run.sh [NAME]  (ondavera by default).
set -euo pipefail
cd "$(dirname "$0")"
program="${1:-ondavera}"
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --target "$program"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display: running $program under a virtual X server." >&2
  exec xvfb-run -a "build/programs/$program"
fi
exec "build/programs/$program"
