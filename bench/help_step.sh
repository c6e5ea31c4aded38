#!/usr/bin/env bash
# CPU of one step of the scrolling help in the real program, on X11 (a private Xvfb display)
# and on Wayland (a private headless sway), with both lists present and empty:
#
#   bash bench/help_step.sh PROGRAM...     (MEASURE_SECONDS=10 PLATFORMS="xcb wayland")
#
# For each program and platform: the window starts, rests a second, the help is shown with
# Alt+H, and the CPU of all the program's threads (/proc/PID/task/*/schedstat) is read over
# MEASURE_SECONDS; the help steps every 65 ms, so a step costs that CPU over SECONDS * 1000 / 65 steps.
# sway refuses to run as root: as root, the Wayland part runs as BENCH_USER (tintora-bench by
# default; create it with `useradd -m tintora-bench`). Needs Xvfb, xdotool, sway and wtype.
set -euo pipefail
(( $# >= 1 )) || { echo "usage: help_step.sh PROGRAM..." >&2; exit 2; }
seconds=${MEASURE_SECONDS:-10}
platforms=${PLATFORMS:-xcb wayland}
step_ms=65
user=${BENCH_USER:-tintora-bench}

source "$(dirname "$0")/work.lib.sh"
chmod 755 "$work"

cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { printf "%.0f", s }'; }
# report LABEL PID: the CPU per step over the measured seconds.
report() {
  local before after
  before=$(cpu_ns "$2"); sleep "$seconds"; after=$(cpu_ns "$2")
  awk -v label="$1" -v ns=$(( after - before )) -v s="$seconds" -v step="$step_ms" \
    'BEGIN { printf "%-40s %.3f ms of CPU a step (%.1f ms in %s s)\n", label, ns / 1e6 / (s * 1000 / step), ns / 1e6, s }'
}
# busy PID: the program used CPU in the last half second (the help runs).
busy() { local before; before=$(cpu_ns "$1"); sleep 0.5; (( $(cpu_ns "$1") - before > 500000 )); }
app_folder() { # N PROGRAM
  mkdir -p "$work/$1"
  cp "$2" "$work/$1/tintora"
  : >"$work/$1/Huevane.mxj"
  : >"$work/$1/labels.pxj"
}

run_xcb() { # N PROGRAM
  mkdir -p "$work/x-runtime" && chmod 700 "$work/x-runtime"
  bench_start_xvfb
  local x_pid=$bench_x_pid number=${bench_display#:}
  (cd "$work/$1" && exec env DISPLAY=":$number" XDG_RUNTIME_DIR="$work/x-runtime" QT_QPA_PLATFORM=xcb \
     PULSE_SERVER=unix:/nonexistent ./tintora) >"$work/$1-xcb.log" 2>&1 &
  local pid=$! window=""
  bench_pids+=("$pid")
  for _ in $(seq 200); do
    window=$(DISPLAY=:$number xdotool search --onlyvisible --pid "$pid" --name Tintora 2>/dev/null | tail -n 1) \
      && [[ -n $window ]] && break
    sleep 0.05
  done
  [[ -n $window ]] || { echo "no window on X11" >&2; exit 1; }
  sleep 1
  DISPLAY=:$number xdotool mousemove --window "$window" 659 55 click 1 # "&H"
  busy "$pid" || { echo "the help did not start on X11" >&2; exit 1; }
  report "$2 (X11)" "$pid"
  kill "$pid" "$x_pid"
  wait "$pid" "$x_pid" 2>/dev/null || true
}

run_wayland() { # N PROGRAM
  local as=()
  (( EUID != 0 )) || as=(runuser -u "$user" --)
  local runtime=$work/$1-wl-runtime
  mkdir -p "$runtime" && chmod 700 "$runtime"
  printf 'xwayland disable\noutput HEADLESS-1 resolution 1280x1024\n' >"$work/sway.config"
  (( EUID != 0 )) || chown -R "$user" "$runtime" "$work/$1"
  local session=(env -i HOME="$work" PATH=/usr/bin:/bin XDG_RUNTIME_DIR="$runtime")
  "${as[@]}" "${session[@]}" WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    sway -c "$work/sway.config" >"$work/$1-sway.log" 2>&1 &
  local sway_launcher=$!
  bench_pids+=("$sway_launcher")
  local display=""
  for _ in $(seq 100); do
    display=$(cd "$runtime" && ls wayland-? 2>/dev/null | head -n 1) && [[ -n $display ]] && break
    sleep 0.1
  done
  [[ -n $display ]] || { echo "sway did not start" >&2; cat "$work/$1-sway.log" >&2; exit 1; }
  # As another user the programs run under runuser: the processes to watch and end are its children.
  local sway_pid=$sway_launcher
  (( EUID != 0 )) || sway_pid=$(pgrep -P "$sway_launcher")
  bench_pids+=("$sway_pid")
  "${as[@]}" "${session[@]}" WAYLAND_DISPLAY="$display" QT_QPA_PLATFORM=wayland PULSE_SERVER=unix:/nonexistent \
    sh -c "cd '$work/$1' && exec ./tintora" >"$work/$1-wayland.log" 2>&1 &
  local launcher=$! pid=""
  bench_pids+=("$launcher")
  sleep 0.5
  pid=$launcher
  (( EUID != 0 )) || pid=$(pgrep -P "$launcher")
  bench_pids+=("$pid")
  local sway=("${as[@]}" "${session[@]}" SWAYSOCK="$(ls "$runtime"/sway-ipc.*)" swaymsg)
  for _ in $(seq 100); do
    "${sway[@]}" -t get_tree | grep -q "\"pid\": $pid," && break
    sleep 0.1
  done
  sleep 1 # shown and resting
  local tries=0
  until busy "$pid"; do
    (( tries++ < 10 )) || { echo "the help did not start on Wayland" >&2; exit 1; }
    # The window takes the keyboard focus; the new virtual keyboard waits a moment before it
    # types, or the key may come before the window knows the keyboard.
    "${sway[@]}" "[pid=$pid] focus" >/dev/null || true
    "${as[@]}" "${session[@]}" WAYLAND_DISPLAY="$display" wtype -s 300 -M alt -k h -m alt
    sleep 0.5
  done
  report "$2 (Wayland)" "$pid"
  kill "$pid"
  wait "$launcher" 2>/dev/null || true
  kill "$sway_pid"
  wait "$sway_launcher" 2>/dev/null || true
}

echo "nproc $(nproc); load average $(cut -d' ' -f1-3 /proc/loadavg)"
n=0
for program in "$@"; do
  n=$(( n + 1 ))
  for platform in $platforms; do
    app_folder "$n-$platform" "$(realpath "$program")"
    "run_$platform" "$n-$platform" "$program"
  done
done
