# Shared steps of the end-to-end tests: a private display, the real program copied into a fresh
# folder (it keeps its lists beside its executable), its keyboard and its mouse. Source it, then
# call e2e_setup "$1" (an X display with a window manager, driven by xdotool) or
# e2e_wayland_setup "$1" (a Wayland compositor, driven by wtype and a virtual pointer) with the
# path of the built program; the functions below then work on either.
set -euo pipefail

# The titles of the main window (any interval) and of the error box.
E2E_MAIN_TITLE='^Tintora [0-9]+ MilliSeconds Interval$'
E2E_ERROR_TITLE='^Tintora$'

e2e_fail() { echo "FAIL: $*" >&2; exit 1; }
# e2e_skip WHY: ends the test as skipped (ctest reports it so), for a machine that lacks what
# the test needs; tools/setup.sh --tests installs all of it.
e2e_skip() { echo "SKIPPED: $*" >&2; exit 77; }

e2e_cleanup() {
  [[ -n "${E2E_APP_PID:-}" ]] && kill "$E2E_APP_PID" 2>/dev/null || true
  [[ -n "${E2E_PEER_PID:-}" ]] && kill "$E2E_PEER_PID" 2>/dev/null || true
  [[ -n "${E2E_WM_PID:-}" ]] && kill "$E2E_WM_PID" 2>/dev/null || true
  [[ -n "${E2E_COMPOSITOR_PID:-}" ]] && kill "$E2E_COMPOSITOR_PID" 2>/dev/null || true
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

# e2e_prepare PROGRAM: the test's folder with a copy of the program, a home and a runtime
# folder of its own, no sound server and no session bus.
e2e_prepare() {
  E2E_DIR=$(mktemp -d)
  trap e2e_cleanup EXIT
  mkdir -p "$E2E_DIR/app" "$E2E_DIR/runtime" "$E2E_DIR/home"
  chmod 700 "$E2E_DIR/runtime"
  cp "$1" "$E2E_DIR/app/tintora"
  export XDG_RUNTIME_DIR=$E2E_DIR/runtime HOME=$E2E_DIR/home
  export PULSE_SERVER=unix:$E2E_DIR/runtime/no-sound-server
  # No session bus unless a test starts its own: where dbus-x11 is installed the toolkit would
  # otherwise launch one and leave its address file in the home folder.
  export DBUS_SESSION_BUS_ADDRESS=unix:path=$E2E_DIR/runtime/no-session-bus
}

e2e_setup() {
  e2e_prepare "$1"
  E2E_SESSION=x11
  export QT_QPA_PLATFORM=xcb
  unset WAYLAND_DISPLAY XDG_SESSION_TYPE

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

# e2e_launch [--in FOLDER] [--program PATH] [--as WORD... --] [ARGUMENT...]: the one way the
# tests start the program: PATH (default: the copy in the app folder) with the arguments, from
# FOLDER (default: the app folder), through the command words of --as (to run it as another
# user or under a tracer), its output in app.log. Sets E2E_APP_PID (the program's own
# process, so that its windows are found) and waits for nothing.
e2e_launch() {
  local cwd=$E2E_DIR/app program=$E2E_DIR/app/tintora
  local -a as=()
  while :; do
    case ${1:-} in
      --in) cwd=$2; shift 2 ;;
      --program) program=$2; shift 2 ;;
      --as) shift; while [[ $1 != -- ]]; do as+=("$1"); shift; done; shift ;;
      *) break ;;
    esac
  done
  (cd "$cwd" && exec ${as[@]+"${as[@]}"} "$program" "$@" >"$E2E_DIR/app.log" 2>&1) &
  E2E_APP_PID=$!
}

# e2e_start_app [FOLDER]: starts the program with FOLDER (default: the app folder) as the
# current directory and waits for its first window, the error box or the main window; sets
# E2E_APP_PID and E2E_WINDOW.
e2e_start_app() {
  e2e_launch --in "${1:-$E2E_DIR/app}"
  e2e_poll 20 e2e_find_window "$E2E_ERROR_TITLE|$E2E_MAIN_TITLE" || e2e_fail "no window appeared"
}

# e2e_find_window NAME-REGEX: the newest visible window of the program whose name matches.
e2e_find_window() {
  if [[ ${E2E_SESSION:-x11} == wayland ]]; then
    E2E_WINDOW=$(e2e_wl_views | awk -F '\t' -v pid="$E2E_APP_PID" -v name="$1" '$2 == pid && $7 ~ name {id = $1} END {print id}')
  else
    E2E_WINDOW=$(xdotool search --all --onlyvisible --pid "$E2E_APP_PID" --name "$1" 2>/dev/null | tail -n 1)
  fi
  [[ -n "$E2E_WINDOW" ]]
}

e2e_window_name() {
  if [[ ${E2E_SESSION:-x11} == wayland ]]; then
    e2e_wl_views | awk -F '\t' -v id="$1" '$1 == id {print $7}'
  else
    xdotool getwindowname "$1"
  fi
}

# e2e_key WINDOW KEY...: activates the window and types the keys (xdotool's names, with
# modifiers as in ctrl+shift+c) as a keyboard would: through the X test extension (sent events
# are ignored by the toolkit), or through a virtual keyboard of the compositor.
e2e_key() {
  local window=$1; shift
  if [[ ${E2E_SESSION:-x11} == wayland ]]; then
    e2e_wl_key "$window" "$@"
    return
  fi
  xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
  xdotool key --delay 30 "$@"
}

# e2e_keys KEY...: types the keys into whatever holds the keyboard now (an open menu or
# drop-down list, which is no window to activate).
e2e_keys() {
  if [[ ${E2E_SESSION:-x11} == wayland ]]; then e2e_wl_key - "$@"; else xdotool key --delay 30 "$@"; fi
}

# e2e_type TEXT: types the text into whatever holds the keyboard.
e2e_type() {
  if [[ ${E2E_SESSION:-x11} == wayland ]]; then wtype -k Shift_L -s 50 -- "$1"; else xdotool type --delay 10 -- "$1"; fi
}

# e2e_client_size WINDOW: prints WIDTHxHEIGHT of the window's client area.
e2e_client_size() {
  if [[ ${E2E_SESSION:-x11} == wayland ]]; then
    e2e_wl_views | awk -F '\t' -v id="$1" '$1 == id {print $5 "x" $6}'
    return
  fi
  xwininfo -id "$1" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'
}

# e2e_wait_exit SECONDS: waits for the program to end; fails when it does not. Sets
# E2E_APP_STATUS to its exit status (128 + N when signal N killed it).
e2e_wait_exit() {
  local tries=$(( $1 * 20 ))
  while kill -0 "$E2E_APP_PID" 2>/dev/null; do
    (( tries-- > 0 )) || e2e_fail "the program did not end"
    sleep 0.05
  done
  E2E_APP_STATUS=0
  wait "$E2E_APP_PID" || E2E_APP_STATUS=$?
  E2E_APP_PID=""
}

# e2e_start_first_run: starts the program in its empty folder, answers the error box for the
# missing colours file and waits for the main window (E2E_WINDOW).
e2e_start_first_run() {
  e2e_start_app
  e2e_poll 10 e2e_find_window "$E2E_ERROR_TITLE" || e2e_fail "no error box"
  e2e_key "$E2E_WINDOW" Return
  e2e_poll 10 e2e_find_window "$E2E_MAIN_TITLE" || e2e_fail "no main window"
}

# e2e_find_other_window WINDOW: the newest visible window of the program other than WINDOW
# (a dialog or a drop-down list), as E2E_OTHER.
e2e_find_other_window() {
  if [[ ${E2E_SESSION:-x11} == wayland ]]; then
    E2E_OTHER=$(e2e_wl_views | awk -F '\t' -v pid="$E2E_APP_PID" -v id="$1" '$2 == pid && $1 != id {other = $1} END {print other}')
    [[ -n "$E2E_OTHER" ]]
    return
  fi
  E2E_OTHER=$(xdotool search --all --onlyvisible --pid "$E2E_APP_PID" --name "" 2>/dev/null | grep -vx "$1" | tail -n 1 || true)
  [[ -n "$E2E_OTHER" ]]
}

# e2e_window_gone WINDOW: succeeds once the window is no longer shown.
e2e_window_gone() {
  if [[ ${E2E_SESSION:-x11} == wayland ]]; then
    ! e2e_wl_views | awk -F '\t' -v id="$1" '$1 == id {found = 1} END {exit !found}'
    return
  fi
  ! xdotool search --all --onlyvisible --pid "$E2E_APP_PID" --name "" 2>/dev/null | grep -qx "$1"
}

# e2e_start_peer TEXT X Y: the other program of the exchange tests (tests/e2e/peer.cpp), which
# drags TEXT when dragged from, shown with its window's top left at X,Y of the screen; sets
# E2E_PEER_PID, peer (its window) and peer_x, peer_y. Its drops go to $E2E_DIR/peer.log.
e2e_start_peer() {
  "$E2E_PEER" "$1" >"$E2E_DIR/peer.log" 2>"$E2E_DIR/peer.err" &
  E2E_PEER_PID=$!
  e2e_poll 20 grep -qx ready "$E2E_DIR/peer.log" || e2e_fail "the other program showed no window"
  local want_x=$2 want_y=$3
  if [[ ${E2E_SESSION:-x11} == wayland ]]; then
    # Its window may be shown before the compositor lists it: the move is asked again until
    # it has taken.
    peer_placed() {
      swaymsg "[pid=$E2E_PEER_PID] move position $want_x $want_y" >/dev/null || return 1
      read -r peer peer_x peer_y < <(e2e_wl_views | awk -F '\t' -v pid="$E2E_PEER_PID" '$2 == pid {print $1, $3, $4}') \
        && [[ $peer_x == "$want_x" ]]
    }
    e2e_poll 5 peer_placed || e2e_fail "the other program did not move"
    return
  fi
  peer_window() {
    peer=$(xdotool search --all --onlyvisible --pid "$E2E_PEER_PID" --name '^Colour peer$' | tail -n 1)
    [[ -n "$peer" ]]
  }
  e2e_poll 20 peer_window || e2e_fail "the other program's window is not to be found"
  xdotool windowmove --sync "$peer" "$2" "$3"
  read -r peer_x peer_y < <(e2e_origin "$peer")
}

# e2e_origin WINDOW: prints the screen position of the window's client area as "X Y".
e2e_origin() {
  if [[ ${E2E_SESSION:-x11} == wayland ]]; then
    e2e_wl_views | awk -F '\t' -v id="$1" '$1 == id {print $3, $4}'
    return
  fi
  xwininfo -id "$1" | awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4} END {print x, y}'
}

# e2e_click WINDOW X Y: a left click at client position X,Y of the window.
e2e_click() {
  local x y
  if [[ ${E2E_SESSION:-x11} == wayland ]]; then
    read -r x y < <(e2e_screen_point "$@")
    e2e_wl_pointer move "$x" "$y" click left
    return
  fi
  read -r x y < <(e2e_origin "$1")
  xdotool mousemove --sync $(( x + $2 )) $(( y + $3 )) click 1
}

# e2e_screenshot WINDOW NAME: saves the window as NAME.png in the test output folder.
e2e_screenshot() {
  local out=${TINTORA_TEST_OUTPUT:-$E2E_DIR}/e2e
  mkdir -p "$out"
  if [[ ${E2E_SESSION:-x11} == wayland ]]; then
    grim -g "$(e2e_wl_views | awk -F '\t' -v id="$1" '$1 == id {print $3 "," $4 " " $5 "x" $6}')" "$out/$2.png"
  else
    import -window "$1" "$out/$2.png"
  fi
  echo "$out/$2.png"
}

# e2e_pixel FILE X Y: prints the pixel as "R,G,B".
e2e_pixel() {
  /usr/bin/convert "$1" -format "%[fx:int(255*p{$2,$3}.r+0.5)],%[fx:int(255*p{$2,$3}.g+0.5)],%[fx:int(255*p{$2,$3}.b+0.5)]" info:
}

# e2e_colour_near ACTUAL EXPECTED [TOLERANCE]: both "R,G,B"; succeeds when no component
# differs by more than TOLERANCE (default 0).
e2e_colour_near() {
  local -a a e
  IFS=, read -r -a a <<<"$1"
  IFS=, read -r -a e <<<"$2"
  local i d
  for i in 0 1 2; do
    d=$(( a[i] - e[i] ))
    (( d <= ${3:-0} && -d <= ${3:-0} )) || return 1
  done
}

# e2e_expect_pixels WINDOW NAME R,G,B TOLERANCE X,Y...: takes screenshots NAME until every
# listed pixel has the colour (the window may still be repainting), for at most 5 seconds;
# then fails naming the pixels that differ.
e2e_expect_pixels() {
  local window=$1 name=$2 expected=$3 tolerance=$4; shift 4
  local tries=20 shot point actual wrong
  while :; do
    shot=$(e2e_screenshot "$window" "$name")
    wrong=""
    for point in "$@"; do
      actual=$(e2e_pixel "$shot" "${point%,*}" "${point#*,}")
      e2e_colour_near "$actual" "$expected" "$tolerance" || wrong+=" ($point) is $actual;"
    done
    [[ -z "$wrong" ]] && return 0
    (( tries-- > 0 )) || e2e_fail "$name: expected $expected:$wrong see $shot"
    sleep 0.25
  done
}

# e2e_expect_bytes FILE FORMAT [ARGUMENTS...]: the file must hold exactly what printf writes
# for FORMAT and ARGUMENTS; on a difference both are dumped.
e2e_expect_bytes() {
  local file=$1; shift
  [[ -f "$file" ]] || e2e_fail "$(basename "$file") does not exist"
  # shellcheck disable=SC2059
  printf "$@" >"$E2E_DIR/expected"
  cmp -s "$file" "$E2E_DIR/expected" && return 0
  echo "expected:" >&2; od -c "$E2E_DIR/expected" | head -n 20 >&2
  echo "found:" >&2; od -c "$file" | head -n 20 >&2
  e2e_fail "$(basename "$file") does not hold the expected bytes"
}

# The labels that the program holds when it has no labels file, in their order.
E2E_BUILT_IN_LABELS=("LIGHT RED" "MID RED" "DARK RED" "LIGHT BLUE" "MID BLUE" "DARK BLUE" "LIGHT GREEN"
  "MID GREEN" "DARK GREEN" "LIGHT YELLOW" "MID YELLOW" "DARK YELLOW" "LIGHT GREY" "MID GREY" "DARK GRAY")

# ---- Dialogs, drop-down lists and the command line

# e2e_write_lists COLOURS LABELS: writes both list files (printf formats) into the program's
# folder, so that the program starts without an error box.
e2e_write_lists() {
  # shellcheck disable=SC2059
  printf "$1" >"$E2E_DIR/app/Huevane.mxj"
  # shellcheck disable=SC2059
  printf "$2" >"$E2E_DIR/app/labels.pxj"
}

# e2e_start_app_with ARGUMENT...: starts the program in its folder with these command-line
# arguments and waits for its main window (E2E_WINDOW); both list files must exist.
e2e_start_app_with() {
  e2e_launch "$@"
  e2e_poll 20 e2e_find_window "$E2E_MAIN_TITLE" || e2e_fail "no main window with: $*"
}

# e2e_stacking_index WINDOW: the window's place in the window manager's stacking order,
# counted from the bottom; nothing when the manager does not list it.
e2e_stacking_index() {
  local wanted i=0 id
  if [[ ${E2E_SESSION:-x11} == wayland ]]; then
    e2e_wl_views | awk -F '\t' -v id="$1" '$1 == id {print NR}'
    return
  fi
  wanted=$(printf '0x%x' "$1")
  for id in $(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/^[^#]*#//; s/,/ /g'); do
    [[ $(printf '0x%x' "$id") == "$wanted" ]] && { echo "$i"; return 0; }
    i=$(( i + 1 ))
  done
}

# e2e_expect_above UPPER LOWER WHAT: the window manager stacks UPPER above LOWER.
e2e_expect_above() {
  local upper lower
  upper=$(e2e_stacking_index "$1")
  lower=$(e2e_stacking_index "$2")
  [[ -n "$upper" && -n "$lower" ]] || e2e_fail "$3: not in the stacking list: $(xprop -root _NET_CLIENT_LIST_STACKING)"
  (( upper > lower )) || e2e_fail "$3: stacked below the main window ($upper < $lower)"
}

# e2e_expect_running WHAT: the program still runs and shows its main window.
e2e_expect_running() {
  kill -0 "$E2E_APP_PID" 2>/dev/null || e2e_fail "$1: the program ended"
  if [[ ${E2E_SESSION:-x11} == wayland ]]; then
    ! e2e_window_gone "$E2E_WINDOW" || e2e_fail "$1: the main window is gone"
    return
  fi
  xdotool search --all --onlyvisible --pid "$E2E_APP_PID" --name "" 2>/dev/null | grep -qx "$E2E_WINDOW" \
    || e2e_fail "$1: the main window is gone"
}

# e2e_root_screenshot NAME: saves the whole screen (windows that overlap included).
e2e_root_screenshot() {
  local out=${TINTORA_TEST_OUTPUT:-$E2E_DIR}/e2e
  mkdir -p "$out"
  if [[ ${E2E_SESSION:-x11} == wayland ]]; then grim "$out/$1.png"; else import -window root "$out/$1.png"; fi
  echo "$out/$1.png"
}

# --- Mouse: presses, holds, slow drags, the wheel and the right button at client positions of
# a window, through the X test extension as a hand on the mouse would; and where a run of
# differently coloured pixels (a scroll bar's thumb) lies in a screenshot row.

# e2e_screen_point WINDOW X Y: prints the screen position of client position X,Y as "X Y".
e2e_screen_point() {
  local x y
  read -r x y < <(e2e_origin "$1")
  echo $(( x + $2 )) $(( y + $3 ))
}

# e2e_pointer_to X Y: moves the pointer to screen position X,Y and waits until it is there
# (xdotool's own wait would never end when the pointer already stands there).
e2e_pointer_to() {
  local X Y SCREEN WINDOW
  eval "$(xdotool getmouselocation --shell)"
  (( X == $1 && Y == $2 )) || xdotool mousemove --sync "$1" "$2"
}

# e2e_press WINDOW X Y: moves the pointer there and presses the left button, leaving it down.
e2e_press() {
  local x y
  read -r x y < <(e2e_screen_point "$1" "$2" "$3")
  e2e_pointer_to "$x" "$y"
  xdotool mousedown 1
}

e2e_release() { xdotool mouseup 1; }

# e2e_hold WINDOW X Y SECONDS: presses the left button there, holds it, releases it.
e2e_hold() {
  if [[ ${E2E_SESSION:-x11} == wayland ]]; then
    local x y
    read -r x y < <(e2e_screen_point "$1" "$2" "$3")
    e2e_wl_pointer move "$x" "$y" down left sleep "$(awk -v s="$4" 'BEGIN {print int(s * 1000)}')" up left
    return
  fi
  e2e_press "$1" "$2" "$3"
  sleep "$4"
  e2e_release
}

# e2e_glide WINDOW FROM-X TO-X Y [STEP]: moves the pointer along client row Y from FROM-X to
# TO-X in steps of STEP pixels (default 3), as a hand dragging slowly does; a held button
# stays held.
e2e_glide() {
  local ox oy x step=${5:-3}
  read -r ox oy < <(e2e_origin "$1")
  local -a moves=()
  (( $3 < $2 )) && step=$(( -step ))
  for (( x = $2 + step; (step > 0 && x < $3) || (step < 0 && x > $3); x += step )); do
    moves+=(mousemove $(( ox + x )) $(( oy + $4 )) sleep 0.01)
  done
  (( ${#moves[@]} == 0 )) || xdotool "${moves[@]}"
  e2e_pointer_to $(( ox + $3 )) $(( oy + $4 ))
}

# e2e_drag WINDOW FROM-X TO-X Y [STEP]: presses at FROM-X, glides to TO-X and releases there.
e2e_drag() {
  if [[ ${E2E_SESSION:-x11} == wayland ]]; then
    local ox oy step=${5:-3}
    read -r ox oy < <(e2e_origin "$1")
    e2e_wl_pointer move $(( ox + $2 )) $(( oy + $4 )) down left \
      glide $(( ox + $3 )) $(( oy + $4 )) $(( ($3 > $2 ? $3 - $2 : $2 - $3) / step + 1 )) up left
    return
  fi
  e2e_press "$1" "$2" "$4"
  e2e_glide "$@"
  e2e_release
}

# e2e_wheel WINDOW X Y NOTCHES: turns the wheel over the position by NOTCHES, away from the
# user (up) when positive, towards the user (down) when negative.
e2e_wheel() {
  local x y button=4 count=$4
  read -r x y < <(e2e_screen_point "$1" "$2" "$3")
  if [[ ${E2E_SESSION:-x11} == wayland ]]; then
    e2e_wl_pointer move "$x" "$y" wheel "$count"
    return
  fi
  (( count < 0 )) && button=5 count=$(( -count ))
  e2e_pointer_to "$x" "$y"
  xdotool click --repeat "$count" --delay 50 "$button"
}

# e2e_click_button WINDOW X Y BUTTON: a click of the button (2 middle, 3 right) at client
# position X,Y.
e2e_click_button() {
  local x y
  read -r x y < <(e2e_screen_point "$1" "$2" "$3")
  if [[ ${E2E_SESSION:-x11} == wayland ]]; then
    local -a names=("" left middle right)
    e2e_wl_pointer move "$x" "$y" click "${names[$4]}"
    return
  fi
  e2e_pointer_to "$x" "$y"
  xdotool click "$4"
}

# e2e_row_span FILE Y FROM-X TO-X R,G,B: prints "FIRST LAST", the first and last x of the
# longest run of pixels in row Y between FROM-X and TO-X that are not R,G,B (a thumb on its
# groove, ignoring the groove's single frame pixels); prints nothing when every pixel is.
e2e_row_span() {
  local -a background
  IFS=, read -r -a background <<<"$5"
  /usr/bin/convert "$1" -crop "$(( $4 - $3 + 1 ))x1+$3+$2" +repage -depth 8 txt:- |
    awk -v base="$3" -v background="$(printf '#%02X%02X%02X' "${background[@]}")" '
      function close_run() { if (start != "" && x - start > best_last - best_first + 1) { best_first = start; best_last = x - 1 } start = "" }
      NR == 1 { best_first = 0; best_last = -1; next }
      { split($1, at, ","); x = at[1] + base }
      $3 == background { close_run(); next }
      start == "" { start = x }
      END { x += 1; close_run(); if (best_last >= best_first) print best_first, best_last }'
}

# ---- The stored lists driven by mouse and keys, and their journal files.

# e2e_add_colour WINDOW R G B: in "F&orm" mode, puts the bars at R, G and B by keys (small
# numbers: one key per step) and clicks "&Add to List" with no label picked.
e2e_add_colour() {
  local window=$1 keys=() channel i
  e2e_key "$window" alt+o
  e2e_click "$window" 118 100 # the red bar's left arrow: the focus on the red bar
  for channel in "$2" "$3" "$4"; do
    keys+=(Home)
    for (( i = 0; i < channel; i++ )); do keys+=(Right); done
    keys+=(Tab)
  done
  e2e_key "$window" "${keys[@]}"
  e2e_click "$window" 176 199
}

# e2e_pick_item WINDOW LIST INDEX COUNT: drops LIST ("showme" or "listcols") down by its arrow,
# clicks item INDEX of its COUNT items, then clicks into its text field, so that it has the
# focus with the item selected.
e2e_pick_item() {
  local window=$1 arrow_x field_x popup x y height
  case $2 in
    showme) arrow_x=327 field_x=150 ;;
    listcols) arrow_x=614 field_x=500 ;;
  esac
  e2e_click "$window" "$arrow_x" 238
  e2e_poll 5 e2e_find_other_window "$window" || e2e_fail "$2 did not drop down"
  popup=$E2E_OTHER
  read -r x y < <(e2e_origin "$popup")
  height=$(xwininfo -id "$popup" | awk '/Height:/ {print $2}')
  xdotool mousemove --sync $(( x + 40 )) $(( y + height * (2 * $3 + 1) / (2 * $4) )) click 1
  e2e_poll 5 e2e_window_gone "$popup" || e2e_fail "$2 stayed open"
  e2e_click "$window" "$field_x" 238
}

# e2e_show_list WINDOW LIST NAME: drops LIST down, saves a screenshot NAME of it and closes it
# by a second click on the arrow (an Escape that came too late would close the window).
e2e_show_list() {
  local arrow_x
  case $2 in showme) arrow_x=327 ;; listcols) arrow_x=614 ;; esac
  e2e_click "$1" "$arrow_x" 238
  e2e_poll 5 e2e_find_other_window "$1" || e2e_fail "$2 did not drop down"
  e2e_screenshot "$E2E_OTHER" "$3" >/dev/null
  e2e_click "$1" "$arrow_x" 238
  e2e_poll 5 e2e_window_gone "$E2E_OTHER" || e2e_fail "$2 stayed open"
}

# e2e_journals: the names of the journal files in the program's folder, one a line.
e2e_journals() { (cd "$E2E_DIR/app" && ls -1 -- *.journal 2>/dev/null) || true; }

# ---- A Wayland session: the compositor headless with software rendering, as its own user.

# e2e_wayland_setup PROGRAM [SCALE]: the test's folder (as e2e_setup makes it) and a Wayland
# compositor with one 1280 x 1024 output (in its own units; SCALE device pixels to a unit,
# default 1) that the program and the tools here connect to. The compositor will not run as
# root: a test run as root starts it as the unprivileged user nobody. Programs with a Wayland
# platform of their own run on it; the others on the compositor's X server.
e2e_wayland_setup() {
  local scale=${2:-1}
  command -v sway >/dev/null && command -v wtype >/dev/null && command -v grim >/dev/null \
    || e2e_skip "no sway, wtype or grim: tools/setup.sh --tests installs them"
  [[ -x "${E2E_POINTER:-}" ]] || e2e_skip "no virtual pointer client: the build needs wayland-scanner and libwayland-dev"
  e2e_prepare "$1"
  E2E_SESSION=wayland
  local compositor=$E2E_DIR/compositor
  mkdir -p "$compositor/runtime"
  chmod 700 "$compositor/runtime"
  local -a as=()
  if (( EUID == 0 )); then
    command -v setpriv >/dev/null && id nobody >/dev/null 2>&1 || e2e_skip "run as root without setpriv or the user nobody"
    as=(setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups)
    chmod 755 "$E2E_DIR"
    chown -R nobody:"$(id -g nobody)" "$compositor"
  fi
  cat >"$compositor/config" <<CONFIG
output HEADLESS-1 resolution $(( 1280 * scale ))x$(( 1024 * scale )) position 0 0 scale $scale
default_border none
default_floating_border none
focus_follows_mouse no
exec sh -c 'echo "\$DISPLAY" >$compositor/runtime/ready'
CONFIG
  chmod 644 "$compositor/config"
  # Headless, drawn in software, with no input devices but the tests' own.
  (cd "$compositor" && exec env -i PATH="$PATH" HOME="$compositor" XDG_RUNTIME_DIR="$compositor/runtime" \
     WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
     ${as[@]+"${as[@]}"} sway -c "$compositor/config" >"$E2E_DIR/sway.log" 2>&1) &
  E2E_COMPOSITOR_PID=$!
  e2e_poll 20 test -e "$compositor/runtime/ready" || e2e_fail "the compositor did not start: $(tail -n 5 "$E2E_DIR/sway.log")"
  local -a sockets=("$compositor"/runtime/wayland-[0-9]) controls=("$compositor"/runtime/sway-ipc.*.sock)
  export WAYLAND_DISPLAY=${sockets[0]} SWAYSOCK=${controls[0]} XDG_SESSION_TYPE=wayland QT_QPA_PLATFORM=wayland
  E2E_LAYOUT=1280x1024
  # The display of the compositor's X server, for a program run on its X11 platform.
  E2E_XWAYLAND_DISPLAY=$(cat "$compositor/runtime/ready")
  [[ -n "$E2E_XWAYLAND_DISPLAY" ]] || e2e_skip "the compositor has no X server: tools/setup.sh --tests installs xwayland"
  # That server lets in its own user only; the tests' own user is let in too.
  DISPLAY=$E2E_XWAYLAND_DISPLAY ${as[@]+"${as[@]}"} xhost "+si:localuser:$(id -un)" >/dev/null \
    || e2e_fail "the compositor's X server did not let the tests in"
}

# e2e_wl_views: one line for each window that the compositor shows: its id, the process, the
# client area's x, y, width and height in the layout, and its title, separated by tabs.
e2e_wl_views() {
  swaymsg -r -t get_tree | python3 -c '
import json, sys
def walk(node):
    if node.get("pid") and node.get("visible"):
        area, client = node["rect"], node["window_rect"]
        print(node["id"], node["pid"], area["x"] + client["x"], area["y"] + client["y"],
              client["width"], client["height"], node.get("name") or "", sep="\t")
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        walk(child)
walk(json.load(sys.stdin))'
}

# e2e_wl_key WINDOW|- KEY...: focuses the window (- leaves the focus where it is) and types the
# keys (xdotool's names and modifiers) on a new virtual keyboard; @MS waits MS milliseconds.
# Such a keyboard's first key may be lost: a Shift goes first. When the keyboard goes away at
# the end, the compositor closes a menu that it opened: keys for the menu follow in one call.
e2e_wl_key() {
  [[ $1 == - ]] || swaymsg "[con_id=$1] focus" >/dev/null
  shift
  local -a steps=(-k Shift_L -s 150)
  local key part
  local -A modifiers=([ctrl]=ctrl [shift]=shift [alt]=alt [super]=logo)
  for key in "$@"; do
    [[ $key == @* ]] && { steps+=(-s "${key#@}"); continue; }
    local -a held=()
    while [[ $key == *+?* ]]; do
      part=${key%%+*}
      held+=("${modifiers[${part,,}]}")
      key=${key#*+}
    done
    for part in ${held[@]+"${held[@]}"}; do steps+=(-M "$part"); done
    steps+=(-k "$key")
    for part in ${held[@]+"${held[@]}"}; do steps+=(-m "$part"); done
    steps+=(-s 30)
  done
  wtype "${steps[@]}"
}

# e2e_wl_pointer STEP...: one gesture of a new virtual pointer (see tests/support/pointer),
# in layout positions.
e2e_wl_pointer() { "$E2E_POINTER" "$E2E_LAYOUT" "$@"; }
