#!/usr/bin/env bash
# Colours between the program and others in a Wayland session, by virtual keyboard and pointer:
# the paste key takes a colour set by wl-copy, the copy key hands one that wl-paste reads in
# both types; the tools window (its key) opens, its status line names what picking from the
# screen needs here, and its copy button copies; the top panel is dragged onto another
# program, which drops a colour of its own back onto the window; a loaded picture is picked
# from with the mouse.
source "$E2E_LIB"
e2e_wayland_setup "$1"
command -v wl-copy >/dev/null || e2e_skip "no wl-clipboard: tools/setup.sh --tests installs it"
e2e_write_lists '' ''
e2e_start_app_with
window=$E2E_WINDOW

top_panel=(500,76 627,50)

clipboard_is() {
  e2e_poll 5 sh -c '[ "$(wl-paste -n)" = "$1" ]' _ "$1" || e2e_fail "the clipboard holds \"$(wl-paste -n)\", not \"$1\""
}

# ---- Paste and copy with "F&orm" checked.
e2e_key "$window" alt+o
wl-copy '#7F44D4'
e2e_key "$window" ctrl+shift+v
e2e_expect_pixels "$window" wayland-pasted 127,68,212 0 "${top_panel[@]}"
wl-copy 'rgb(1, 2, 3)'
e2e_key "$window" ctrl+shift+v
e2e_expect_pixels "$window" wayland-pasted-again 1,2,3 0 "${top_panel[@]}"
wl-copy 'nothing'
e2e_key "$window" ctrl+shift+c
clipboard_is '#010203'
# The colour type is four 16-bit channels: red, green, blue, alpha.
# The colour type is offered beside the text. (The toolkit's Wayland platform writes it as the
# colour's name, not as the four 16-bit words that its X11 platform writes.)
wl-paste -l | grep -qx 'application/x-color' || e2e_fail "no application/x-color among: $(wl-paste -l)"
echo "copy and paste: passed"

# ---- The tools window: it opens on its key, and its copy button (by its Alt letter) copies.
e2e_key "$window" ctrl+shift+t
e2e_poll 10 e2e_find_window '^Tintora Tools$' || e2e_fail "no tools window"
tools=$E2E_WINDOW
e2e_screenshot "$tools" wayland-tools >/dev/null
# No desktop portal answers on this session's (missing) bus: the status line says what to
# install, selected and copied with the keyboard.
height=$(e2e_client_size "$tools" | cut -dx -f2)
e2e_click "$tools" 40 $(( height - 30 ))
e2e_key "$tools" ctrl+a ctrl+c
clipboard_is "Picking from the screen needs the desktop portal: install xdg-desktop-portal with your desktop's back end, xdg-desktop-portal-gnome, xdg-desktop-portal-kde, or xdg-desktop-portal-wlr with slurp and grim"
wl-copy 'nothing'
e2e_key "$tools" alt+h
clipboard_is '#010203'
# Escape closes the tools window alone; the compositor centres it over the main window's top
# panel, where the drag below starts.
e2e_key "$tools" Escape
tools_gone() { ! e2e_find_window '^Tintora Tools$'; }
e2e_poll 10 tools_gone || e2e_fail "Escape left the tools window open"
echo "tools window: passed"

# ---- Drag and drop with another program, placed below right of the window: the top panel's
# title dragged onto it hands it the colour; plain text that it drags onto the picture area
# comes in as a colour.
e2e_start_peer '#3366CC' 1000 800
read -r main_x main_y < <(e2e_origin "$window")
e2e_wl_pointer move $(( main_x + 200 )) $(( main_y + 60 )) down left \
  glide $(( peer_x + 150 )) $(( peer_y + 60 )) 12 sleep 300 up left
e2e_poll 10 grep -qx end "$E2E_DIR/peer.log" || e2e_fail "the other program took no drop: $(cat "$E2E_DIR/peer.log")"
grep -q '^application/x-color ' "$E2E_DIR/peer.log" || e2e_fail "no colour type in the drop: $(cat "$E2E_DIR/peer.log")"
grep -qx "text/plain $(printf '#010203' | od -An -tx1 | tr -d ' \n')" "$E2E_DIR/peer.log" \
  || e2e_fail "no #010203 text in the drop: $(cat "$E2E_DIR/peer.log")"
e2e_wl_pointer move $(( peer_x + 150 )) $(( peer_y + 60 )) down left \
  glide $(( main_x + 300 )) $(( main_y + 350 )) 12 sleep 300 up left
e2e_expect_pixels "$window" wayland-dropped 51,102,204 0 "${top_panel[@]}"
echo "drag and drop: passed"

# ---- Pick from the picture: a picture of the picture area's size, its left half (200, 30,
# 40), its right half (20, 90, 210), opened with "&Graphic"; the picker shows it at the
# picture area's size, and a click on its left half takes that colour.
/usr/bin/convert -size 258x226 xc:'rgb(200,30,40)' -size 258x226 xc:'rgb(20,90,210)' +append "BMP3:$E2E_DIR/halves.bmp"
e2e_key "$window" alt+g
picture_dialog() {
  dialog=$(e2e_wl_views | awk -F '\t' -v pid="$E2E_APP_PID" -v main="$window" -v tools="$tools" \
    '$2 == pid && $1 != main && $1 != tools {id = $1} END {print id}')
  [[ -n "$dialog" ]]
}
e2e_poll 10 picture_dialog || e2e_fail "no open-picture dialog"
e2e_type "$E2E_DIR/halves.bmp"
e2e_key "$dialog" Return
e2e_poll 10 e2e_window_gone "$dialog" || e2e_fail "the dialog did not take the picture"
e2e_key "$window" ctrl+shift+t
e2e_poll 10 e2e_find_window '^Tintora Tools$' || e2e_fail "the tools window did not open again"
tools=$E2E_WINDOW
e2e_key "$tools" alt+p
# The picker is the window of the program of the picture area's size.
picker() {
  picker=$(e2e_wl_views | awk -F '\t' -v pid="$E2E_APP_PID" '$2 == pid && $5 == 516 && $6 == 226 {print $1}')
  [[ -n "$picker" ]]
}
e2e_poll 10 picker || e2e_fail "no picker over the picture: $(e2e_wl_views)"
e2e_root_screenshot wayland-picture-picker >/dev/null
e2e_click "$picker" 100 100
# "&Rectangle" is checked now (the picture checked it): the mixed colour is the picked one.
wl-copy 'nothing'
e2e_key "$window" ctrl+shift+c
clipboard_is '#C81E28'
e2e_screenshot "$window" wayland-picked-picture >/dev/null
echo "pick from the picture: passed"

e2e_key "$window" Escape
e2e_wait_exit 10
(( E2E_APP_STATUS == 0 )) || e2e_fail "exit status $E2E_APP_STATUS"
