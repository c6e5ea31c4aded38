#!/usr/bin/env bash
# Whole-process benchmark under a private Xvfb display:
#  1. start to first window: the bare floor window (bench/floor_window.cpp), Tintora with an
#     empty list and with 10 000, 1 000 000 and 5 000 000 stored colours, an older Tintora the
#     same way (BASELINE=path/to/its/tintora) and Debian's colour tools where installed, all
#     alternating in each of ROUNDS rounds after a warm-up: time to the first map and to the
#     first frame shown, CPU and VmHWM at each, the stored colours' drop-down opened once
#     (click to its map), the close request to the exit, and the peak memory of the whole run;
#  2. CPU over IDLE_SECONDS: idle, with the help shown, with the random engine at 1000 ms.
#
#   bash bench/startup.sh [BUILD_DIR]        (ROUNDS=11 IDLE_SECONDS=10 SETTLE_MS=500;
#                                             PARTS="start idle" runs both parts;
#                                             KEEP_RESULTS=FILE keeps the raw lines)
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

source "$(dirname "$0")/work.lib.sh"

mkdir -p "$work/runtime" "$work/home"
chmod 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime HOME=$work/home QT_QPA_PLATFORM=xcb
# No sound server: the machine's usual case for a workstation without a sound device.
export PULSE_SERVER=unix:$work/runtime/no-sound-server
unset WAYLAND_DISPLAY SESSION_MANAGER

bench_start_xvfb
export DISPLAY=$bench_display

# One folder per program and list size; Tintora keeps its lists beside its executable.
make_folder() { # NAME PROGRAM ENTRIES
  local name=$1 entries=$3
  mkdir -p "$work/$name"
  cp "$2" "$work/$name/tintora"
  # Both lists present, as from the second start on (a missing list stops the start with an
  # error box).
  awk -v n="$entries" 'BEGIN { for (i = 0; i < n; ++i) printf "%d DARK RED\r\n", 100000000 + i }' \
    >"$work/$name/Huevane.mxj"
  printf 'DARK RED\r\nLIGHT GREEN\r\nPALE BLUE\r\n' >"$work/$name/labels.pxj"
  sha256sum <"$work/$name/Huevane.mxj" >"$work/$name.sum"
}

# The stored-colours drop-down's arrow, in window coordinates.
open_at=331,238
cases=(floor)
declare -A command=([floor]="$floor") folder=([floor]="$work") open=()
families=(tintora)
declare -A program=([tintora]="$tintora")
if [[ -n ${BASELINE:-} ]]; then
  [[ -x $BASELINE ]] || { echo "BASELINE $BASELINE is not a program" >&2; exit 2; }
  families+=(baseline); program[baseline]=$(realpath "$BASELINE")
fi
sizes=(10k 1M 5M)
declare -A entries=([empty]=0 [10k]=10000 [1M]=1000000 [5M]=5000000)
for family in "${families[@]}"; do
  for size in empty "${sizes[@]}"; do
    c=$family; [[ $size == empty ]] || c=$family-$size
    make_folder "$c" "${program[$family]}" "${entries[$size]}"
    cases+=("$c"); command[$c]=$work/$c/tintora; folder[$c]=$work/$c; open[$c]=$open_at
  done
done
peers=()
for tool in gpick gcolor3 kcolorchooser; do
  if path=$(command -v "$tool"); then
    cases+=("$tool"); peers+=("$tool"); command[$tool]=$path; folder[$tool]=$work
  fi
done

results=$work/results
probe_case() { # CASE
  if [[ -n ${open[$1]:-} ]]; then
    "$probe" "$settle_ms" "${folder[$1]}" --open "${open[$1]}" "${command[$1]}"
  else
    "$probe" "$settle_ms" "${folder[$1]}" "${command[$1]}"
  fi
}
run_case() { # CASE ROUND
  echo "$1 $2 $(probe_case "$1")" >>"$results"
}

echo "nproc $(nproc); load average $(cut -d' ' -f1-3 /proc/loadavg)"
if [[ " $parts " == *" start "* ]]; then
echo "$rounds rounds after a warm-up, the cases alternating in each; settle ${settle_ms} ms before the drop-down and the close"
for c in "${cases[@]}"; do probe_case "$c" >/dev/null; done
for (( round = 1; round <= rounds; ++round )); do
  for c in "${cases[@]}"; do run_case "$c" "$round"; done
done
[[ -z ${KEEP_RESULTS:-} ]] || cp "$results" "$KEEP_RESULTS"
# Every start read the list and every close wrote it back: it must still be the same bytes.
for family in "${families[@]}"; do
  for size in "${sizes[@]}"; do
    if sha256sum <"$work/$family-$size/Huevane.mxj" | cmp -s - "$work/$family-$size.sum"; then verdict=byte-exact; else verdict=CHANGED; fi
    echo "$family-$size: the list after $(( rounds + 1 )) starts and closes is $verdict"
  done
done

# Medians per case, the per-round ratios to the floor, and each list size over the empty list.
awk -v cases="${cases[*]}" -v families="${families[*]}" -v sizes="${sizes[*]}" -v peers="${peers[*]}" '
function median(key,    n, i, j, t, v) {
  n = count[key]
  for (i = 1; i <= n; ++i) v[i] = values[key, i]
  for (i = 2; i <= n; ++i) { t = v[i]; for (j = i - 1; j >= 1 && v[j] > t; --j) v[j + 1] = v[j]; v[j + 1] = t }
  return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
}
function add(key, value) { values[key, ++count[key]] = value }
function m(c, k) { return median(c SUBSEP k) }
{
  name = $1; round = $2
  for (i = 3; i <= NF; ++i) { split($i, kv, "="); field[name, round, kv[1]] = kv[2]; add(name SUBSEP kv[1], kv[2]) }
  if (field[name, round, "close_repeats"] > 0 || field[name, round, "exit"] != 0) bad[name]++
  rounds[round] = 1
}
END {
  printf "%-14s %7s %7s %7s %7s %8s %8s %8s %8s %8s %8s\n", "median", "map ms", "cpu ms", "HWM kB",
         "frame ms", "cpu ms", "HWM kB", "drop ms", "close ms", "peak kB", "cpu(stat)"
  n = split(cases, names, " ")
  for (c = 1; c <= n; ++c) {
    printf "%-14s %7.1f %7.1f %7d %8.1f %8.1f %8d %8.1f %8.1f %8d %8.0f%s\n", names[c], m(names[c], "map_ms"),
           m(names[c], "cpu_ms"), m(names[c], "hwm_kb"), m(names[c], "frame_ms"), m(names[c], "frame_cpu_ms"),
           m(names[c], "frame_hwm_kb"), m(names[c], "open_ms"), m(names[c], "close_ms"), m(names[c], "peak_kb"),
           m(names[c], "cpu_stat_ms"),
           bad[names[c]] ? sprintf("  (%d rounds with a repeated close or an exit status)", bad[names[c]]) : ""
  }
  nf = split(families, fam, " ")
  np = split(peers, peer, " ")
  for (f = 1; f <= nf; ++f) {
    split("", one)
    for (r in rounds) {
      split("map_ms cpu_ms hwm_kb frame_ms frame_cpu_ms frame_hwm_kb", ratioKeys, " ")
      for (k = 1; k <= 6; ++k)
        add(fam[f] SUBSEP "ratio_" ratioKeys[k], field[fam[f], r, ratioKeys[k]] / field["floor", r, ratioKeys[k]])
      for (p = 1; p <= np; ++p)
        add(fam[f] SUBSEP "ratio_" peer[p], field[fam[f], r, "frame_ms"] / field[peer[p], r, "frame_ms"])
    }
    printf "%-8s median per-round ratio to the floor: at the map: start %.3f CPU %.3f VmHWM %.3f;" \
           "  at the first frame: start %.3f CPU %.3f VmHWM %.3f\n", fam[f],
           m(fam[f], "ratio_map_ms"), m(fam[f], "ratio_cpu_ms"), m(fam[f], "ratio_hwm_kb"),
           m(fam[f], "ratio_frame_ms"), m(fam[f], "ratio_frame_cpu_ms"), m(fam[f], "ratio_frame_hwm_kb")
    for (p = 1; p <= np; ++p) printf "%-8s first frame, median per-round ratio to %s: %.3f\n", fam[f], peer[p], m(fam[f], "ratio_" peer[p])
    ns = split(sizes, size, " ")
    for (s = 1; s <= ns; ++s) {
      c = fam[f] "-" size[s]
      printf "%-12s over the empty list: start %+7.1f ms  close %+7.1f ms  peak %+7.1f MB  (drop-down %.1f ms)\n", c,
             m(c, "map_ms") - m(fam[f], "map_ms"), m(c, "close_ms") - m(fam[f], "close_ms"),
             (m(c, "peak_kb") - m(fam[f], "peak_kb")) / 1024, m(c, "open_ms")
    }
  }
}' "$results"
fi

# ---- CPU while the window stays open: idle, help shown, engine at 1000 ms
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
cpu_ns() { cat /proc/"$1"/task/*/schedstat | awk '{ s += $1 } END { printf "%.0f", s }'; }
wakeups() { cat /proc/"$1"/task/*/status | awk '/^(non)?voluntary_ctxt_switches/ { s += $2 } END { print s }'; }
measure() { # LABEL PID [STEP_MS]: with STEP_MS, also the CPU of one step of that period
  local t0 n0 w0 t1 n1 w1
  t0=$(cpu_ticks "$2"); n0=$(cpu_ns "$2"); w0=$(wakeups "$2")
  sleep "$idle_seconds"
  t1=$(cpu_ticks "$2"); n1=$(cpu_ns "$2"); w1=$(wakeups "$2")
  printf "%-26s CPU %7.1f ms (stat %4d ms)  context switches %5d  over %s s" "$1" \
         "$(( n1 - n0 ))e-6" "$(( (t1 - t0) * 1000 / $(getconf CLK_TCK) ))" "$(( w1 - w0 ))" "$idle_seconds"
  [[ -z ${3:-} ]] || awk -v ns=$(( n1 - n0 )) -v s="$idle_seconds" -v step="$3" \
                         'BEGIN { printf "  (%.3f ms a step)", ns / 1e6 / (s * 1000 / step) }'
  echo
}
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 0.3; }

[[ " $parts " == *" idle "* ]] || exit 0
idle_run() { # FAMILY
  (cd "$work/$1" && exec ./tintora) >"$work/$1.log" 2>&1 &
  pid=$!
  window=""
  for _ in $(seq 400); do
    window=$(xdotool search --onlyvisible --pid "$pid" --name Tintora 2>/dev/null | tail -n 1) && [[ -n $window ]] && break
    sleep 0.05
  done
  [[ -n $window ]] || { echo "no Tintora window" >&2; cat "$work/$1.log" >&2; exit 1; }
  sleep 1
  measure "$1: idle" "$pid"
  click 659 55                                  # "&H": the help scrolls
  measure "$1: help shown" "$pid" 65           # the help steps every 65 ms
  click 659 55
  click 160 529                                 # "F&orm"
  measure "$1: idle, Form checked" "$pid"
  for _ in 1 2 3 4; do click 359 238; done      # fine adjustment down: 5000 -> 1000 ms
  title=$(xdotool getwindowname "$window")
  click 659 199                                 # "&P": the engine runs
  sleep 3.5                                     # its first tick comes after 3 s, then every second
  measure "$1: engine (${title//[!0-9]/} ms)" "$pid"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
}
for family in "${families[@]}"; do idle_run "$family"; done
