#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Where ruvaru2-run takes a module from, and which file it refuses to load:
# never the working directory's ../lib when /proc is hidden, never a file
# another user could have put or changed. A marker module shows whether a
# file was loaded at all (its constructor runs before any entry is looked up).
#   module_origin.sh RUNNER MARKER_MODULE INSTALLED_DIR
set -u
runner=$1 marker=$2 installed=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }
export RUVARU2_TEST_MARKER=$work/mark QT_QPA_PLATFORM=offscreen
printf 'record out.gif\n' >"$work/record.r2s"

# Without /proc: the working directory's ../lib/ruvaru2/modules holds a
# module by the right name, and it must not run.
# AddressSanitizer itself needs /proc (its own maps): under it this case
# shows the sanitizer's false reports, not the program.
if ldd "$runner" 2>/dev/null | grep -q libasan; then
  echo "[ NOTE ] built with AddressSanitizer, which needs /proc: the /proc case is not run"
elif [[ $(id -u) == 0 ]] && unshare -m true 2>/dev/null; then
  mkdir -p "$work/lib/ruvaru2/modules" "$work/run"
  cp "$marker" "$work/lib/ruvaru2/modules/ruvaru2-media.so"
  (cd "$work/run" && unshare -m sh -c 'mount -t tmpfs none /proc && exec "$0" "$@"' \
    "$runner" --lang en "$work/record.r2s" >/dev/null 2>"$work/err")
  status=$?
  [[ ! -e $work/mark ]] || fail "no /proc: the working directory's module was loaded"
  [[ $status == 1 ]] || fail "no /proc: exit status $status"
  grep -qF "$installed/ruvaru2-media.so" "$work/err" ||
    fail "no /proc: the failure names no installed path: $(cat "$work/err")"
else
  echo "[ NOTE ] no mount namespace (needs root and unshare): the /proc case is not run"
fi

# A module beside a copy of the runner: loaded only when root or the
# runner's owner owns it and no other user may write it.
mkdir -p "$work/bin"
cp "$runner" "$work/bin/ruvaru2-run"
module=$work/bin/ruvaru2-media.so
# mode | owner (empty: as copied) | loaded? | standard error (ERE)
cases=(
  "0755||yes|is not this program's module"
  "0666||no|ruvaru2-media.so may be changed by any user"
  "0757||no|ruvaru2-media.so may be changed by any user"
)
[[ $(id -u) == 0 ]] && cases+=("0755|4321|no|ruvaru2-media.so belongs to neither root nor the program's owner")
for row in "${cases[@]}"; do
  IFS='|' read -r mode owner loaded expected <<<"$row"
  rm -f "$work/mark" "$module"
  cp "$marker" "$module"
  chmod "$mode" "$module"
  [[ -n $owner ]] && chown "$owner" "$module"
  (cd "$work" && "$work/bin/ruvaru2-run" --lang en "$work/record.r2s" >/dev/null 2>"$work/err")
  status=$?
  [[ $status == 1 ]] || fail "$mode $owner: exit status $status"
  if [[ $loaded == yes ]]; then
    [[ -e $work/mark ]] || fail "$mode $owner: a trusted module was not loaded"
  else
    [[ ! -e $work/mark ]] || fail "$mode $owner: an untrusted module was loaded"
  fi
  grep -qE "$expected" "$work/err" || fail "$mode $owner: standard error was: $(cat "$work/err")"
done
exit $failed
