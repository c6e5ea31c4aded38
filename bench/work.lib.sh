# Sourced by the benchmark scripts: a work folder that goes at exit with every process that a
# script put into bench_pids, and a private Xvfb display without a window manager.
work=$(mktemp -d)
bench_pids=()
bench_cleanup() {
  local pid
  for pid in ${bench_pids[@]+"${bench_pids[@]}"}; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap bench_cleanup EXIT

# bench_start_xvfb: a 1280 x 1024 display of its own; sets bench_display (":N") and bench_x_pid.
bench_start_xvfb() {
  local fd number
  exec {fd}<> <(:)
  Xvfb -displayfd "$fd" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
  bench_x_pid=$!
  bench_pids+=("$bench_x_pid")
  read -r -t 20 number <&"$fd" || { echo "Xvfb did not start" >&2; exit 1; }
  bench_display=:$number
}
