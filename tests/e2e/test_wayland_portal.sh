#!/usr/bin/env bash
# "Pick from Screen" in a Wayland session goes through the desktop portal, on a session bus of
# the test's own with the portal, its wlroots back end (which lets the user point with slurp
# and reads the pixel with grim), the back end that completes the portal's set (its front end
# offers screenshots only beside one that grants access) and the media server that the wlroots
# back end needs. A click on a known pixel of another program brings that pixel's colour back;
# Escape in the portal's picker changes nothing. The same with the program on its X11 platform
# on the compositor's X server, where no still image of the screen is ever taken.
source "$E2E_LIB"
e2e_wayland_setup "$1"
for tool in slurp pipewire dbus-daemon /usr/libexec/xdg-desktop-portal /usr/libexec/xdg-desktop-portal-wlr \
            /usr/libexec/xdg-desktop-portal-gtk; do
  command -v "$tool" >/dev/null || e2e_skip "no $tool: tools/setup.sh --tests installs it"
done
e2e_write_lists '' ''

# A cursor theme of fully transparent cursors: neither the compositor's nor the picker's cursor
# lies over the pixel that is read.
cursors=$E2E_DIR/compositor/icons/clear/cursors
mkdir -p "$cursors"
python3 - "$cursors/default" <<'PYTHON'
import struct, sys
# One 1 x 1 image of nominal size 24, all transparent, in the X cursor file format.
image = struct.pack("<9I", 36, 0xFFFD0002, 24, 1, 1, 1, 0, 0, 0) + struct.pack("<I", 0)
header = struct.pack("<4sIII", b"Xcur", 16, 0x10000, 1) + struct.pack("<III", 0xFFFD0002, 24, 28)
open(sys.argv[1], "wb").write(header + image)
PYTHON
for name in left_ptr crosshair cross tcross arrow text xterm hand2 pointer; do ln -s default "$cursors/$name"; done
chmod -R a+rX "$E2E_DIR/compositor/icons"
swaymsg "seat * xcursor_theme clear 24" >/dev/null
export XCURSOR_PATH=$E2E_DIR/compositor/icons XCURSOR_THEME=clear XCURSOR_SIZE=24 XDG_CURRENT_DESKTOP=sway

# The media server, then the bus: services that the bus starts on demand get its environment.
pipewire >"$E2E_DIR/pipewire.log" 2>&1 &
media_pid=$!
e2e_poll 10 test -S "$XDG_RUNTIME_DIR/pipewire-0" || e2e_fail "the media server did not start: $(cat "$E2E_DIR/pipewire.log")"
exec {bus_fd}<> <(:)
dbus-daemon --session --nofork --nopidfile --print-address="$bus_fd" >"$E2E_DIR/bus.log" 2>&1 &
bus_pid=$!
read -r -t 10 DBUS_SESSION_BUS_ADDRESS <&"$bus_fd" || e2e_fail "no session bus"
export DBUS_SESSION_BUS_ADDRESS
# The gtk back end is the one that grants access; the desktop's name alone would not pick it.
dbus-update-activation-environment XDG_CURRENT_DESKTOP=sway:gnome >/dev/null 2>&1 || true
stop_services() {
  kill "$bus_pid" "$media_pid" 2>/dev/null || true
  e2e_cleanup
}
trap stop_services EXIT

# The other program, at 1000,800 of the layout; its pattern's pixel (x, y) is red 4x, green 4y
# and blue 255 where x + y is even, else 0.
e2e_start_peer '' 1000 800

# In the tools window: "Pick from &Screen" and "Copy &hex".
pick_screen=(83 460)
copy_hex=(455 85)

# copied_is TEXT WHAT: the tools window's "Copy &hex" puts TEXT on the clipboard. (The X11
# platform's clipboard reaches the Wayland one through the compositor, which on a busy
# machine may miss the first offer: the button is pressed up to three times.)
copied_is() {
  for _ in 1 2 3; do
    wl-copy nothing
    e2e_click "$tools" "${copy_hex[@]}"
    e2e_poll 3 sh -c '[ "$(wl-paste -n)" = "$1" ]' _ "$1" && return 0
  done
  e2e_fail "$2: the clipboard holds \"$(wl-paste -n)\", not \"$1\""
}

# pick_round PLATFORM: the program on the platform with its tools window open; pixel (10, 20)
# of the pattern picked through the portal, then a pick cancelled, each started with the
# mouse, and the mixed colour copied by the tools window's copy button.
pick_round() {
  e2e_start_app_with --tools
  local window=$E2E_WINDOW tools
  e2e_poll 10 e2e_find_window '^Tintora Tools$' || e2e_fail "$1: no tools window"
  tools=$E2E_WINDOW
  # Out of the way of "F&orm", which shows what is taken, then raised again by a click on its
  # status line.
  swaymsg "[con_id=$tools] move position 807 0" >/dev/null
  moved() { [[ $(e2e_origin "$tools") == "807 0" ]]; }
  e2e_poll 5 moved || e2e_fail "$1: the tools window did not move"
  e2e_click "$window" 150 529
  e2e_click "$tools" 300 440
  e2e_screenshot "$tools" "portal-$1-tools" >/dev/null
  e2e_click "$tools" "${pick_screen[@]}"
  e2e_poll 20 pgrep -x slurp || e2e_fail "$1: the portal's picker did not start: $(cat "$E2E_DIR/app.log")"
  sleep 0.5
  e2e_root_screenshot "portal-$1-picking" >/dev/null
  e2e_wl_pointer move 1010 820 click left
  e2e_poll 10 sh -c '! pgrep -x slurp' || e2e_fail "$1: the picker stayed"
  copied_is '#2850FF' "$1: the picked pixel"
  e2e_screenshot "$tools" "portal-$1-picked" >/dev/null

  e2e_click "$tools" "${pick_screen[@]}"
  e2e_poll 20 pgrep -x slurp || e2e_fail "$1: the portal's picker did not start again"
  sleep 0.5
  e2e_keys Escape
  e2e_poll 10 sh -c '! pgrep -x slurp' || e2e_fail "$1: Escape left the picker"
  sleep 0.5
  copied_is '#2850FF' "$1: after the cancel"
  e2e_screenshot "$tools" "portal-$1-cancelled" >/dev/null
  e2e_key "$window" Escape
  e2e_wait_exit 10
  (( E2E_APP_STATUS == 0 )) || e2e_fail "$1: exit status $E2E_APP_STATUS"
}

pick_round wayland
echo "portal pick, native: passed"
DISPLAY=$E2E_XWAYLAND_DISPLAY QT_QPA_PLATFORM=xcb pick_round x11
echo "portal pick, X11 platform in the Wayland session: passed"
