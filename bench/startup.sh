#!/usr/bin/env bash
# Whole-process benchmark under a private Xvfb display:
#  1. start to first window: Tintora and the bare floor window (bench/floor_window.cpp)
#     alternately, ROUNDS rounds after a warm-up; then Tintora with 10 000, 1 000 000 and
#     5 000 000 stored colours (start, close, peak memory); Debian's colour tools in the same
#     rounds where they are installed;
#  2. CPU over IDLE_SECONDS: idle, with the help shown, with the random engine at 1000 ms.
#
#   bash bench/startup.sh [BUILD_DIR]        (ROUNDS=11 IDLE_SECONDS=10 by default;
#                                             PARTS="start idle" runs both parts)
#
# Build BUILD_DIR with -DCMAKE_BUILD_TYPE=Release for figures worth comparing.
set -euo pipefail

build=$(realpath "${1:-build}")
rounds=${ROUNDS:-11}
idle_seconds=${IDLE_SECONDS:-10}
settle_ms=${SETTLE_MS:-500}
parts=${PARTS:-start idle}
probe=$build/bench/startup_probe
floor=$build/bench/floor_window
tintora=$build/app/tintora
for program in "$probe" "$floor" "$tintora"; do
  [[ -x $program ]] || { echo "missing $program (build the targets tintora floor_window startup_probe)" >&2; exit 2; }
done

work=$(mktemp -d)
x_pid=""
cleanup() {
  [[ -n $x_pid ]] && kill "$x_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

mkdir -p "$work/runtime" "$work/home"
chmod 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime HOME=$work/home QT_QPA_PLATFORM=xcb
# No sound server: the machine's usual case for a workstation without a sound device.
export PULSE_SERVER=unix:$work/runtime/no-sound-server
unset WAYLAND_DISPLAY SESSION_MANAGER

exec {fd}<> <(:)
Xvfb -displayfd "$fd" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
x_pid=$!
read -r -t 20 number <&"$fd" || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$number

# One folder per list size; Tintora keeps its lists beside its executable.
make_folder() {
  local name=$1 entries=$2
  mkdir -p "$work/$name"
  cp "$tintora" "$work/$name/tintora"
  # Both lists present, as from the second start on (a missing list stops the start with an
  # error box).
  awk -v n="$entries" 'BEGIN { for (i = 0; i < n; ++i) printf "%d DARK RED\r\n", 100000000 + i }' \
    >"$work/$name/Huevane.mxj"
  printf 'DARK RED\r\nLIGHT GREEN\r\nPALE BLUE\r\n' >"$work/$name/labels.pxj"
}
make_folder empty 0
make_folder 10k 10000
make_folder 1M 1000000
make_folder 5M 5000000

cases=(floor tintora 10k 1M 5M)
declare -A command=([floor]="$floor" [tintora]="$work/empty/tintora" [10k]="$work/10k/tintora"
                    [1M]="$work/1M/tintora" [5M]="$work/5M/tintora")
declare -A folder=([floor]="$work" [tintora]="$work/empty" [10k]="$work/10k" [1M]="$work/1M" [5M]="$work/5M")
for tool in gpick gcolor3 kcolorchooser; do
  if path=$(command -v "$tool"); then
    cases+=("$tool"); command[$tool]=$path; folder[$tool]=$work
  fi
done

results=$work/results
run_case() { # CASE ROUND
  local line
  line=$("$probe" "$settle_ms" "${folder[$1]}" "${command[$1]}")
  echo "$1 $2 $line" >>"$results"
}

echo "nproc $(nproc)"
if [[ " $parts " == *" start "* ]]; then
echo "$rounds rounds after a warm-up; settle ${settle_ms} ms before each close"
for c in "${cases[@]}"; do "$probe" "$settle_ms" "${folder[$c]}" "${command[$c]}" >/dev/null; done
for (( round = 1; round <= rounds; ++round )); do
  for c in "${cases[@]}"; do run_case "$c" "$round"; done
done

# Medians per case, and the per-round ratios of Tintora (empty list) to the floor.
awk -v cases="${cases[*]}" '
function median(key,    n, i, j, t, v) {
  n = count[key]
  for (i = 1; i <= n; ++i) v[i] = values[key, i]
  for (i = 2; i <= n; ++i) { t = v[i]; for (j = i - 1; j >= 1 && v[j] > t; --j) v[j + 1] = v[j]; v[j + 1] = t }
  return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
}
function add(key, value) { values[key, ++count[key]] = value }
{
  name = $1; round = $2
  for (i = 3; i <= NF; ++i) { split($i, kv, "="); field[name, round, kv[1]] = kv[2]; add(name SUBSEP kv[1], kv[2]) }
  rounds[round] = 1
}
END {
  split("map_ms cpu_ms cpu_stat_ms hwm_kb close_ms peak_kb", keys, " ")
  printf "%-14s %9s %9s %11s %9s %9s %9s\n", "median", "map ms", "cpu ms", "cpu(stat)", "HWM kB", "close ms", "peak kB"
  n = split(cases, names, " ")
  for (c = 1; c <= n; ++c) {
    printf "%-14s", names[c]
    for (k = 1; k <= 6; ++k) printf " %9.1f", median(names[c] SUBSEP keys[k])
    printf "\n"
  }
  for (r in rounds) {
    add("ratio" SUBSEP "map", field["tintora", r, "map_ms"] / field["floor", r, "map_ms"])
    add("ratio" SUBSEP "cpu", field["tintora", r, "cpu_ms"] / field["floor", r, "cpu_ms"])
    add("ratio" SUBSEP "hwm", field["tintora", r, "hwm_kb"] / field["floor", r, "hwm_kb"])
  }
  printf "median per-round ratio Tintora/floor: start %.3f  CPU %.3f  VmHWM %.3f\n",
         median("ratio" SUBSEP "map"), median("ratio" SUBSEP "cpu"), median("ratio" SUBSEP "hwm")
  for (c = 3; c <= 5; ++c)
    printf "%-4s over the empty list: start %+.1f ms  close %+.1f ms  peak %+.1f MB\n", names[c],
           median(names[c] SUBSEP "map_ms") - median("tintora" SUBSEP "map_ms"),
           median(names[c] SUBSEP "close_ms") - median("tintora" SUBSEP "close_ms"),
           (median(names[c] SUBSEP "peak_kb") - median("tintora" SUBSEP "peak_kb")) / 1024
}' "$results"
fi

# ---- CPU while the window stays open: idle, help shown, engine at 1000 ms
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
cpu_ns() { cat /proc/"$1"/task/*/schedstat | awk '{ s += $1 } END { printf "%.0f", s }'; }
wakeups() { cat /proc/"$1"/task/*/status | awk '/^(non)?voluntary_ctxt_switches/ { s += $2 } END { print s }'; }
measure() { # LABEL PID
  local t0 n0 w0 t1 n1 w1
  t0=$(cpu_ticks "$2"); n0=$(cpu_ns "$2"); w0=$(wakeups "$2")
  sleep "$idle_seconds"
  t1=$(cpu_ticks "$2"); n1=$(cpu_ns "$2"); w1=$(wakeups "$2")
  printf "%-26s CPU %7.1f ms (stat %4d ms)  context switches %5d  over %s s\n" "$1" \
         "$(( n1 - n0 ))e-6" "$(( (t1 - t0) * 1000 / $(getconf CLK_TCK) ))" "$(( w1 - w0 ))" "$idle_seconds"
}
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 0.3; }

[[ " $parts " == *" idle "* ]] || exit 0
(cd "$work/empty" && exec ./tintora) >"$work/tintora.log" 2>&1 &
pid=$!
window=""
for _ in $(seq 400); do
  window=$(xdotool search --onlyvisible --pid "$pid" --name Tintora 2>/dev/null | tail -n 1) && [[ -n $window ]] && break
  sleep 0.05
done
[[ -n $window ]] || { echo "no Tintora window" >&2; cat "$work/tintora.log" >&2; exit 1; }
sleep 1
measure "idle" "$pid"
click 659 55                                  # "&H": the help scrolls
measure "help shown" "$pid"
click 659 55
click 160 529                                 # "F&orm"
measure "idle, Form checked" "$pid"
for _ in 1 2 3 4; do click 359 238; done      # fine adjustment down: 5000 -> 1000 ms
title=$(xdotool getwindowname "$window")
click 659 199                                 # "&P": the engine runs
sleep 3.5                                     # its first tick comes after 3 s, then every second
measure "engine (${title//[!0-9]/} ms)" "$pid"
kill "$pid"
wait "$pid" 2>/dev/null || true
