#!/usr/bin/env bash
# The main window as it first shows, under a private Xvfb display without a window manager
# (as the start-up benchmark sees it), with both lists present and empty:
#
#   bash bench/first_frame.sh OUT PROGRAM [OTHER_PROGRAM]
#
# writes OUT/first-frame-1.png (and -2.png for the other program) and, given two programs,
# compares their pixels byte for byte: exit status 0 when they are the same.
set -euo pipefail
out=$1; shift
(( $# >= 1 && $# <= 2 )) || { echo "usage: first_frame.sh OUT PROGRAM [OTHER_PROGRAM]" >&2; exit 2; }
mkdir -p "$out"
source "$(dirname "$0")/work.lib.sh"
mkdir -p "$work/runtime" && chmod 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime HOME=$work QT_QPA_PLATFORM=xcb PULSE_SERVER=unix:$work/runtime/no-sound-server
unset WAYLAND_DISPLAY SESSION_MANAGER
bench_start_xvfb
export DISPLAY=$bench_display

n=0
for program in "$@"; do
  n=$(( n + 1 ))
  mkdir -p "$work/$n"
  cp "$program" "$work/$n/tintora"
  : >"$work/$n/Huevane.mxj"
  : >"$work/$n/labels.pxj"
  (cd "$work/$n" && exec ./tintora) >"$work/$n.log" 2>&1 &
  pid=$!
  window=""
  for _ in $(seq 200); do
    window=$(xdotool search --onlyvisible --pid "$pid" --name Tintora 2>/dev/null | tail -n 1) && [[ -n $window ]] && break
    sleep 0.05
  done
  [[ -n $window ]] || { echo "no window from $program" >&2; cat "$work/$n.log" >&2; exit 1; }
  sleep 1 # painted
  import -window "$window" "$out/first-frame-$n.png"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
done
(( n == 2 )) || exit 0
pixels() { convert "$1" -depth 8 rgba:- | sha256sum | cut -d' ' -f1; }
one=$(pixels "$out/first-frame-1.png") two=$(pixels "$out/first-frame-2.png")
if [[ $one == "$two" ]]; then
  echo "first frames identical, pixel for pixel (sha256 of the RGBA bytes $one)"
else
  echo "first frames DIFFER: $(compare -metric AE "$out/first-frame-1.png" "$out/first-frame-2.png" null: 2>&1) pixels" >&2
  exit 1
fi
