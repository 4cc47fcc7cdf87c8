#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the README's picture of the main window after a short run: starts a
# private X server (Xvfb), runs the desktop program, sets up the default
# experiment with T00 = 5 s, starts it, presses "Остановить" once the third
# conditional period is being tracked, and writes the window to a PNG.
#
# usage: tools/screenshot.sh [BUILD_DIR [OUT.png [ru|en]]]
#   BUILD_DIR  where ruvaru2 was built (default: build)
#   OUT.png    default: docs/main-window.png
#   ru|en      the interface language (default: ru)
# The metainfo's two screenshots are the defaults and, in English,
#   tools/screenshot.sh build docs/main-window-en.png en
# Needs xvfb, xdotool and imagemagick (tools/install-deps.sh installs them).
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$here/build}" && pwd)
out=${2:-$here/docs/main-window.png}
lang=${3:-ru}
program=$build/app/ruvaru2
for tool in Xvfb xdotool import convert; do
    command -v "$tool" >/dev/null || { echo "screenshot: $tool is missing" >&2; exit 1; }
done
[ -x "$program" ] || { echo "screenshot: no $program; build first" >&2; exit 1; }

work=$(mktemp -d)
xvfb_pid= app_pid=
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# A free display number: Xvfb refuses one that is taken, so try a few.
for display in $(seq 91 120); do
    [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ] && continue
    Xvfb ":$display" -screen 0 1280x800x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 50); do
        [ -e "/tmp/.X11-unix/X$display" ] && break
        sleep 0.1
    done
    kill -0 "$xvfb_pid" 2>/dev/null && break
    xvfb_pid=
done
[ -n "$xvfb_pid" ] || { echo "screenshot: Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$display

# The picture reads the same on every machine: the chosen language's texts
# with a decimal comma, whatever the locale here.
(cd "$work" && exec env LC_ALL=ru_RU.UTF-8 LANG=ru_RU.UTF-8 "$program" --lang "$lang") >"$work/app.log" 2>&1 &
app_pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Ruvaru2$' | head -n1)
[ -n "$window" ] || { echo "screenshot: the main window did not show" >&2; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$window")"  # X, Y of the window

# Places in the window (its .ui layout, in pixels).
click() { xdotool mousemove $((X + $1)) $((Y + $2)) click 1; }
type_into() {  # field centre x, y, text
    xdotool mousemove $((X + $1)) $((Y + $2)) click --repeat 3 1
    xdotool key ctrl+a BackSpace
    xdotool type --delay 20 "$3"
}
field_pixels() {  # x y w h: a checksum of that part of the window
    import -window "$window" -crop "$3x$4+$1+$2" +repage rgb:- 2>/dev/null | md5sum
}
wait_until() {  # seconds, a command: polls until it succeeds
    local deadline=$((SECONDS + $1)); shift
    until "$@"; do
        [ $SECONDS -lt $deadline ] || return 1
        sleep 0.05
    done
}

# Let the window paint once before reading it.
sleep 0.5
type_into 758 356 5              # Text18: T00
click 682 356                    # "Задать T00, с"
# A finer step than the default 1E-3 gives a run slow enough to stop by
# sight, and a more exact report.
type_into 521 432 1E-4           # Text9: step
period_field() { field_pixels 604 480 34 18; }   # Text20, the period number
start=$(period_field)
click 715 413                    # "Начать эксперимент"

# Count the changes of the period number: 1, 2, 3.
seen=$start periods=0
count_period() {
    local now
    now=$(period_field)
    if [ "$now" != "$seen" ]; then seen=$now; periods=$((periods + 1)); fi
    [ $periods -ge 3 ]
}
wait_until 60 count_period || { echo "screenshot: the run did not reach period 3" >&2; exit 1; }
click 677 508                    # "Остановить"

# The report follows the stop. Once the window has settled, the report
# panel is scrolled by the mouse wheel past the legend to the first block.
settled() {
    local a b
    a=$(field_pixels 0 0 792 559); sleep 0.3; b=$(field_pixels 0 0 792 559)
    [ "$a" = "$b" ]
}
wait_until 20 settled || { echo "screenshot: the window kept changing" >&2; exit 1; }
xdotool mousemove $((X + 180)) $((Y + 450)) click --repeat 5 --delay 30 5
wait_until 20 settled || { echo "screenshot: the window kept changing" >&2; exit 1; }

mkdir -p "$(dirname "$out")"
import -window "$window" "$work/shot.png"
# Stripped of the time stamps ImageMagick adds, so an unchanged picture is an
# unchanged file.
convert "$work/shot.png" -strip "$out"
echo "screenshot: wrote $out"
