#!/usr/bin/env bash
# CPU of one step of the scrolling help in the real window, on X11 (a private Xvfb display),
# on Wayland under a private headless sway (pixman renderer) and under a private headless
# weston (GL renderer, on the software rasteriser), with both lists present and empty:
#
#   bash bench/help_step.sh PROGRAM...     (MEASURE_SECONDS=10 ROUNDS=1 PLATFORMS="xcb sway weston")
#
# For each program and platform: the window starts, rests a second, the help is shown (a click
# on "&H" on X11, Alt+H through wtype under sway), and the CPU of all the program's threads
# (/proc/PID/task/*/schedstat) is read over MEASURE_SECONDS; the help steps every 65 ms, so a
# step costs that CPU over SECONDS * 1000 / 65 steps. weston takes no injected input: there,
# only the probe runs (bench/help_step_probe, the same window shown and measured from inside
# its own process, Alt+H sent through the window's keyboard path). The probe also runs under
# Xvfb and sway beside the program, to show that both give the same figure. Each program's
# probe is PROBE, or bench/help_step_probe of the build that holds the program. ROUNDS repeats
# everything, so that figures to compare come from alternating rounds. PROBE_PREFIX goes before
# the probe's command (read by sh), for instance valgrind to count its instructions:
#   PROBE_PREFIX="valgrind --tool=callgrind --zero-before='QCoreApplication::exec()' \
#     --dump-after='QCoreApplication::exec()' --callgrind-out-file=OUT/callgrind.%p"
# (OUT a folder that BENCH_USER may write; the dump ending in .1 holds the measured seconds).
# sway refuses to run as root: as root, the Wayland part runs as BENCH_USER (tintora-bench by
# default; create it with `useradd -m tintora-bench`). Needs Xvfb, xdotool, sway, wtype and
# weston (with its headless back end and GL renderer: Debian's weston package).
set -euo pipefail
(( $# >= 1 )) || { echo "usage: help_step.sh PROGRAM..." >&2; exit 2; }
seconds=${MEASURE_SECONDS:-10}
platforms=${PLATFORMS:-xcb sway weston}
rounds=${ROUNDS:-1}
step_ms=65
user=${BENCH_USER:-tintora-bench}

source "$(dirname "$0")/work.lib.sh"
chmod 755 "$work"

as=()
(( EUID != 0 )) || as=(runuser -u "$user" --)

cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { printf "%.0f", s }'; }
# report LABEL PID: the CPU per step over the measured seconds.
report() {
  local before after
  before=$(cpu_ns "$2"); sleep "$seconds"; after=$(cpu_ns "$2")
  awk -v label="$1" -v ns=$(( after - before )) -v s="$seconds" -v step="$step_ms" \
    'BEGIN { printf "%-60s %.3f ms of CPU a step (%.1f ms in %s s)\n", label, ns / 1e6 / (s * 1000 / step), ns / 1e6, s }' \
    | tee -a "$work/figures"
}
# busy PID: the program used CPU in the last half second (the help runs).
busy() { local before; before=$(cpu_ns "$1"); sleep 0.5; (( $(cpu_ns "$1") - before > 500000 )); }
# app_folder N PROGRAM PROBE: the program beside its lists, and the probe.
app_folder() {
  mkdir -p "$work/$1"
  cp "$2" "$work/$1/tintora"
  [[ -z $3 ]] || cp "$3" "$work/$1/help_step_probe"
  : >"$work/$1/Huevane.mxj"
  : >"$work/$1/labels.pxj"
}
# run_probe N LABEL ENV...: the probe's own figure, run as the display server's user.
run_probe() {
  local folder=$work/$1 label=$2
  shift 2
  [[ -x $folder/help_step_probe ]] || { printf '%-60s no probe\n' "$label"; return; }
  local line
  line=$("$@" MEASURE_SECONDS="$seconds" sh -c "cd '$folder' && exec ${PROBE_PREFIX:-} ./help_step_probe" 2>"$folder.probe.log") \
    || { echo "the probe failed ($label)" >&2; cat "$folder.probe.log" >&2; exit 1; }
  printf '%-60s %s\n' "$label" "$line" | tee -a "$work/figures"
}

run_xcb() { # N PROGRAM
  mkdir -p "$work/x-runtime" && chmod 700 "$work/x-runtime"
  bench_start_xvfb
  local x_pid=$bench_x_pid number=${bench_display#:}
  local session=(env DISPLAY=":$number" XDG_RUNTIME_DIR="$work/x-runtime" QT_QPA_PLATFORM=xcb PULSE_SERVER=unix:/nonexistent)
  (cd "$work/$1" && exec "${session[@]}" ./tintora) >"$work/$1-xcb.log" 2>&1 &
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
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  run_probe "$1" "$2 (X11, probe)" "${session[@]}"
  kill "$x_pid"
  wait "$x_pid" 2>/dev/null || true
}

# start_wayland N NAME COMMAND...: starts a display server as the bench user in a runtime folder
# of its own; sets wl_runtime, wl_display, wl_session (the environment of its clients) and
# wl_pid (the server's own process, to end) and wl_launcher (the process to wait for).
start_wayland() {
  local name=$2
  wl_runtime=$work/$1-$name-runtime
  mkdir -p "$wl_runtime" && chmod 700 "$wl_runtime"
  (( EUID != 0 )) || chown -R "$user" "$wl_runtime" "$work/$1"
  wl_session=("${as[@]}" env -i HOME="$work" PATH=/usr/bin:/bin XDG_RUNTIME_DIR="$wl_runtime")
  shift 2
  "${wl_session[@]}" "$@" >"$work/$1-$name.log" 2>&1 &
  wl_launcher=$!
  bench_pids+=("$wl_launcher")
  wl_display=""
  for _ in $(seq 100); do
    wl_display=$(cd "$wl_runtime" && ls wayland-? 2>/dev/null | head -n 1) && [[ -n $wl_display ]] && break
    sleep 0.1
  done
  [[ -n $wl_display ]] || { echo "$name did not start" >&2; cat "$work/$1-$name.log" >&2; exit 1; }
  # As another user the server runs under runuser: the process to watch and end is its child.
  wl_pid=$wl_launcher
  (( EUID != 0 )) || wl_pid=$(pgrep -P "$wl_launcher")
  bench_pids+=("$wl_pid")
  wl_session+=(WAYLAND_DISPLAY="$wl_display" QT_QPA_PLATFORM=wayland PULSE_SERVER=unix:/nonexistent)
}
stop_wayland() {
  kill "$wl_pid"
  wait "$wl_launcher" 2>/dev/null || true
}

run_sway() { # N PROGRAM
  printf 'xwayland disable\noutput HEADLESS-1 resolution 1280x1024\n' >"$work/sway.config"
  start_wayland "$1" sway env WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    sway -c "$work/sway.config"
  "${wl_session[@]}" sh -c "cd '$work/$1' && exec ./tintora" >"$work/$1-sway-program.log" 2>&1 &
  local launcher=$! pid=""
  bench_pids+=("$launcher")
  sleep 0.5
  pid=$launcher
  (( EUID != 0 )) || pid=$(pgrep -P "$launcher")
  bench_pids+=("$pid")
  local sway=("${wl_session[@]}" SWAYSOCK="$(ls "$wl_runtime"/sway-ipc.*)" swaymsg)
  for _ in $(seq 100); do
    "${sway[@]}" -t get_tree | grep -q "\"pid\": $pid," && break
    sleep 0.1
  done
  sleep 1 # shown and resting
  local tries=0
  until busy "$pid"; do
    (( tries++ < 10 )) || { echo "the help did not start under sway" >&2; exit 1; }
    # The window takes the keyboard focus; the new virtual keyboard waits a moment before it
    # types, or the key may come before the window knows the keyboard.
    "${sway[@]}" "[pid=$pid] focus" >/dev/null || true
    "${wl_session[@]}" wtype -s 300 -M alt -k h -m alt
    sleep 0.5
  done
  report "$2 (Wayland, sway pixman)" "$pid"
  kill "$pid"
  wait "$launcher" 2>/dev/null || true
  run_probe "$1" "$2 (Wayland, sway pixman, probe)" "${wl_session[@]}"
  stop_wayland
}

run_weston() { # N PROGRAM
  start_wayland "$1" weston weston --backend=headless-backend.so --use-gl --width=1280 --height=1024 \
    --socket=wayland-1 --no-config
  run_probe "$1" "$2 (Wayland, weston GL, probe)" "${wl_session[@]}"
  stop_wayland
}

echo "nproc $(nproc); load average $(cut -d' ' -f1-3 /proc/loadavg)"
for round in $(seq "$rounds"); do
  n=0
  for program in "$@"; do
    n=$(( n + 1 ))
    probe=${PROBE:-$(dirname "$(realpath "$program")")/../bench/help_step_probe}
    [[ -x $probe ]] || probe=""
    for platform in $platforms; do
      app_folder "$round-$n-$platform" "$(realpath "$program")" "$probe"
      "run_$platform" "$round-$n-$platform" "$program"
    done
  done
  echo "load average $(cut -d' ' -f1-3 /proc/loadavg)"
done
# With several rounds, each figure's median over them (the label is everything before the figure).
(( rounds == 1 )) || awk '
  { at = index($0, " ms of CPU a step"); head = substr($0, 1, at - 1); n = split(head, words, " ")
    label = substr(head, 1, length(head) - length(words[n])); sub(/ +$/, "", label)
    if (!(label in count)) order[++labels] = label
    figure[label, ++count[label]] = words[n] }
  END { print "medians over the rounds:"
    for (i = 1; i <= labels; ++i) {
      l = order[i]; c = count[l]
      for (a = 1; a <= c; ++a) for (b = a + 1; b <= c; ++b)
        if (figure[l, b] < figure[l, a]) { t = figure[l, a]; figure[l, a] = figure[l, b]; figure[l, b] = t }
      m = c % 2 ? figure[l, (c + 1) / 2] : (figure[l, c / 2] + figure[l, c / 2 + 1]) / 2
      printf "%-60s %.3f ms of CPU a step (%d rounds)\n", l, m, c } }' "$work/figures"
