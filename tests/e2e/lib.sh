# Shared steps of the end-to-end tests: a private X display with a window manager, the real
# program copied into a fresh folder (it keeps its lists beside its executable), and xdotool.
# Source it, then call e2e_setup "$1" with the path of the built program.
set -euo pipefail

e2e_fail() { echo "FAIL: $*" >&2; exit 1; }

e2e_cleanup() {
  [[ -n "${E2E_APP_PID:-}" ]] && kill "$E2E_APP_PID" 2>/dev/null || true
  [[ -n "${E2E_WM_PID:-}" ]] && kill "$E2E_WM_PID" 2>/dev/null || true
  [[ -n "${E2E_X_PID:-}" ]] && kill "$E2E_X_PID" 2>/dev/null || true
  wait 2>/dev/null || true
  [[ -n "${E2E_DIR:-}" && "${E2E_KEEP:-0}" != 1 ]] && rm -rf "$E2E_DIR"
}

# e2e_poll SECONDS COMMAND...: runs the command every 50 ms until it succeeds.
e2e_poll() {
  local tries=$(( $1 * 20 )); shift
  while (( tries-- > 0 )); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.05
  done
  return 1
}

e2e_setup() {
  local program=$1
  E2E_DIR=$(mktemp -d)
  trap e2e_cleanup EXIT
  mkdir -p "$E2E_DIR/app" "$E2E_DIR/runtime" "$E2E_DIR/home"
  chmod 700 "$E2E_DIR/runtime"
  cp "$program" "$E2E_DIR/app/tintora"
  export XDG_RUNTIME_DIR=$E2E_DIR/runtime HOME=$E2E_DIR/home QT_QPA_PLATFORM=xcb
  export PULSE_SERVER=unix:$E2E_DIR/runtime/no-sound-server
  unset WAYLAND_DISPLAY

  exec {fd}<> <(:)
  Xvfb -displayfd "$fd" -screen 0 1280x1024x24 -nolisten tcp >"$E2E_DIR/xvfb.log" 2>&1 &
  E2E_X_PID=$!
  local number=""
  read -r -t 20 number <&"$fd" || e2e_fail "Xvfb did not start"
  export DISPLAY=:$number
  # The window manager runs its start-up command once it manages windows; a window mapped
  # before then may never be shown.
  openbox --sm-disable --startup "touch $E2E_DIR/wm-ready" >"$E2E_DIR/openbox.log" 2>&1 &
  E2E_WM_PID=$!
  e2e_poll 10 test -e "$E2E_DIR/wm-ready" || e2e_fail "window manager did not start"
}

# e2e_start_app [FOLDER]: starts the program with FOLDER (default: the app folder) as the
# current directory and waits for its main window; sets E2E_APP_PID and E2E_WINDOW.
e2e_start_app() {
  local cwd=${1:-$E2E_DIR/app}
  (cd "$cwd" && exec "$E2E_DIR/app/tintora" >"$E2E_DIR/app.log" 2>&1) &
  E2E_APP_PID=$!
  e2e_poll 20 e2e_find_window "Tintora" || e2e_fail "no window appeared"
}

# e2e_find_window NAME-REGEX: the newest visible window of the program whose name matches.
e2e_find_window() {
  E2E_WINDOW=$(xdotool search --all --onlyvisible --pid "$E2E_APP_PID" --name "$1" 2>/dev/null | tail -n 1)
  [[ -n "$E2E_WINDOW" ]]
}

e2e_window_name() { xdotool getwindowname "$1"; }

# e2e_key WINDOW KEY...: activates the window and types the keys through the X test
# extension, as a keyboard would (sent events are ignored by the toolkit).
e2e_key() {
  local window=$1; shift
  xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
  xdotool key --delay 30 "$@"
}

# e2e_client_size WINDOW: prints WIDTHxHEIGHT of the window's client area.
e2e_client_size() {
  xwininfo -id "$1" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'
}

# e2e_wait_exit SECONDS: waits for the program to end; fails when it does not.
e2e_wait_exit() {
  local tries=$(( $1 * 20 ))
  while kill -0 "$E2E_APP_PID" 2>/dev/null; do
    (( tries-- > 0 )) || e2e_fail "the program did not end"
    sleep 0.05
  done
  wait "$E2E_APP_PID" || true
  E2E_APP_PID=""
}

# e2e_screenshot WINDOW NAME: saves the window as NAME.png in the test output folder.
e2e_screenshot() {
  local out=${TINTORA_TEST_OUTPUT:-$E2E_DIR}/e2e
  mkdir -p "$out"
  import -window "$1" "$out/$2.png"
  echo "$out/$2.png"
}

# e2e_pixel FILE X Y: prints the pixel as "R,G,B".
e2e_pixel() {
  /usr/bin/convert "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:
}
