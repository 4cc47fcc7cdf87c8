#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and starts Ruvaru2. Without a display it
# runs the default experiment headless instead: the report is printed and the
# picture saved as Ruvaru-default.png. Standard output carries the program's
# output alone; the set-up and the build write to build/run.log, which is
# named on standard error, and shown there in part if the build fails.
set -euo pipefail
cd "$(dirname "$0")"

mkdir -p build
log="$PWD/build/run.log"
echo "ruvaru2: building; the log is in $log" >&2
if ! { tools/install-deps.sh &&
       cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo &&
       cmake --build build -j"$(nproc)" --target ruvaru2 ruvaru2-run ruvaru2-media; } >"$log" 2>&1; then
  echo "ruvaru2: the build failed; the end of $log:" >&2
  tail -n 30 "$log" >&2
  exit 1
fi

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/app/ruvaru2 "$@"
fi

echo "No display: running the default experiment with ruvaru2-run." >&2
exec build/app/ruvaru2-run --text <<'SCRIPT'
set Text18 5
click Command13
on period 5 click Command2
click Command1
save Picture1 Ruvaru-default.png
SCRIPT
