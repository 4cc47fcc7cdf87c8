#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop program with a FIFO where its settings file belongs: it starts
# (it is not held in open() waiting for a writer), says once on standard
# error that it uses the defaults, and the FIFO stays.
#   settings_fifo.sh PROGRAM
set -u
program=$1
work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
mkdir -p "$work/config/ruvaru2"
fifo=$work/config/ruvaru2/io.github.ruvaru2.Ruvaru2.conf
mkfifo "$fifo"
XDG_CONFIG_HOME=$work/config QT_QPA_PLATFORM=offscreen "$program" 2>"$work/err" &
pid=$!
for _ in $(seq 100); do
  grep -q "Настройки не прочитаны" "$work/err" && break
  sleep 0.1
done
sleep 1
# A writer opening without waiting finds no reader unless the program holds
# the FIFO open.
held=$(python3 -c 'import os,sys
try:
    os.close(os.open(sys.argv[1], os.O_WRONLY | os.O_NONBLOCK)); print("held")
except OSError: print("free")' "$fifo")
failed=0
kill -0 "$pid" 2>/dev/null || { echo "FAIL: the program ended: $(cat "$work/err")"; failed=1; }
[[ $held == free ]] || { echo "FAIL: the program holds the FIFO open"; failed=1; }
[[ -p $fifo ]] || { echo "FAIL: the FIFO was replaced"; failed=1; }
[[ $(grep -c "Настройки не прочитаны из «$fifo»" "$work/err") == 1 ]] ||
  { echo "FAIL: standard error was: $(cat "$work/err")"; failed=1; }
exit $failed
