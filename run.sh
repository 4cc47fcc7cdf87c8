#!/usr/bin/env bash
# Installs what is missing, builds, and starts Ruvaru2. Without a display it
# runs the default experiment headless instead: the report is printed and the
# picture saved as Ruvaru-default.png.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target ruvaru2 ruvaru2-run

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/app/ruvaru2 "$@"
fi

echo "No display: running the default experiment with ruvaru2-run." >&2
build/app/ruvaru2-run --text <<'SCRIPT'
set Text18 5
click Command13
on period 5 click Command2
click Command1
save Picture1 Ruvaru-default.png
SCRIPT
