#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# ruvaru2-run's output streams as a shell leaves them: full, closed, a
# reader gone; and what reaches the terminal from a hostile script.
#   stream_checks.sh PROGRAM
set -u
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

fail() { echo "FAIL: $*"; failed=1; }

# name | script | arguments | redirection of the run | status | standard error (ERE)
cases=(
  "full trace|dump state|--locale C|>/dev/full|1|^ruvaru2-run: cannot write standard output: No space left on device$"
  "full text|set Text18 abc;click Command13|--text|>/dev/full|1|^ruvaru2-run: cannot write standard output: No space left on device$"
  "closed trace|dump fields|--trace-drawing|>&-|1|^ruvaru2-run: cannot write standard output: Bad file descriptor$"
  "script error first|bogus|--locale C|>/dev/full|1|^line 1: unknown command \"bogus\"
ruvaru2-run: cannot write standard output: No space left on device$"
  "step limit is worse|click Command13;click Command1|--max-steps 5|>/dev/full|3|^ruvaru2-run: cannot write standard output: No space left on device$"
  "help|-|--help|>/dev/full|1|^ruvaru2-run: cannot write standard output: No space left on device$"
  "version|-|--version|>&-|1|^ruvaru2-run: cannot write standard output: Bad file descriptor$"
  "full error stream|set Form2.Text1 x;dump state|--locale C|2>/dev/full >/dev/null|1|^$"
  "all written|dump state|--locale C|>/dev/null|0|^$"
)
for row in "${cases[@]}"; do
  IFS='|' read -r name script args redirect status expected <<<"$row"
  printf '%s\n' "$script" | tr ';' '\n' >"$work/script.r2s"
  # shellcheck disable=SC2086
  eval "\"$program\" $args \"$work/script.r2s\" 2>\"$work/err\" $redirect"
  got=$?
  err=$(cat "$work/err" 2>/dev/null); rm -f "$work/err"
  [[ $got == "$status" ]] || fail "$name: exit status $got, expected $status"
  [[ $err =~ $expected ]] || fail "$name: standard error was: $err"
done

# A reader that went away ends the run quietly, as it does for cat and seq,
# also where the caller ignores SIGPIPE and the write fails with EPIPE.
# Far more than a pipe holds, so the reader is gone before the end.
for _ in $(seq 400); do echo 'dump state'; done >"$work/many.r2s"
(
  trap '' PIPE
  "$program" "$work/many.r2s" 2>"$work/pipe-err" | head -c 10 >/dev/null
  echo "${PIPESTATUS[0]}" >"$work/pipe-status"
)
[[ $(cat "$work/pipe-status") == 1 ]] || fail "closed pipe: exit status $(cat "$work/pipe-status")"
[[ ! -s $work/pipe-err ]] || fail "closed pipe: standard error was: $(cat "$work/pipe-err")"

# A trace file on a disk that fills up part-way: what fits is written, the
# rest is an error, not a success with a short file.
if [[ $(id -u) == 0 ]] && unshare -m true 2>/dev/null; then
  mkdir -p "$work/small"
  unshare -m sh -c 'mount -t tmpfs -o size=64k none "$1" && "$2" --locale C "$3" >"$1/trace.jsonl" 2>"$4"; echo $? >"$5"' \
    sh "$work/small" "$program" "$work/many.r2s" "$work/disk-err" "$work/disk-status"
  [[ $(cat "$work/disk-status") == 1 ]] || fail "full disk: exit status $(cat "$work/disk-status")"
  grep -qx "ruvaru2-run: cannot write standard output: No space left on device" "$work/disk-err" ||
    fail "full disk: standard error was: $(cat "$work/disk-err")"
else
  echo "[ NOTE ] no mount namespace (needs root and unshare): the full disk case is not run"
fi

# Script text, control names and file names come back on standard error
# (and in --text) with no control byte but the line break.
esc=$'\033'
bel=$'\007'
hostile=(
  "bogus${esc}]0;PWNED${bel}${esc}[2J"
  "click Command${esc}[2J"
  "set Form2.Text1${esc}[H x"
  "click Form${esc}c.Command1"
  "save report ${work}/none/${esc}[31mred${esc}[0m.txt"
  "save report ${work}/x.t${esc}[5nxt"
  $'set Text18 1\x7f\x01\r\x08\nclick Command13'
  $'on period 1 click Form3.Te\x1bst\nclick Form3.Command1'
  $'record '"${work}"$'/a\x1b[2J.mp3'
)
for script in "${hostile[@]}"; do
  printf '%s\n' "$script" >"$work/hostile.r2s"
  for mode in "" --text; do
    "$program" $mode "$work/hostile.r2s" >"$work/out" 2>"$work/err"
    for stream in err out; do
      [[ $stream == out && -z $mode ]] && continue
      if LC_ALL=C grep -q $'[\x01-\x09\x0b-\x1f\x7f]' "$work/$stream"; then
        fail "control byte on std$stream for script: $(printf %q "$script") ($mode): $(od -c "$work/$stream" | head -5)"
      fi
    done
  done
done
# The byte itself stays readable, as \xHH.
printf 'bogus\033[2J\n' >"$work/hostile.r2s"
"$program" "$work/hostile.r2s" 2>"$work/err" >/dev/null
grep -qF 'unknown command "bogus\x1B[2J"' "$work/err" || fail "escaped byte not shown: $(cat "$work/err")"

exit $failed
