#!/usr/bin/env bash
# The program as a native client of a Wayland compositor, driven by a virtual keyboard and
# pointer. Its first window holds the same pixels as on its X11 platform (run on the
# compositor's X server). In "F&orm" and then "&Rectangle" mode a thumb drag, a held arrow and
# the wheel move the bars and the preview; the popup menu opens by a right click and by
# Shift+F10; a drop-down list is opened, an item picked, and opened again and closed by Escape;
# F1 shows the help; the popup menu's "Form Colour" dialog recolours the face; the error box of
# a picture that fails to load lies above the window. The colours stored on the way are in the
# colours file after the close.
source "$E2E_LIB"
e2e_wayland_setup "$1"
e2e_write_lists '' 'DARK RED\r\n'
printf 'no picture at all' >"$E2E_DIR/broken.jpg"

face=238,209,99
top_panel=(500,76 627,50)
rectangle=(229,322 487,435)
add_to_list=(176 199)
bar_y=(100 132 164)
help_point=300,280

# ---- The first window, natively and on the X11 platform.
e2e_start_app_with
window=$E2E_WINDOW
native=$(e2e_screenshot "$window" wayland-first-native)
e2e_key "$window" Escape
e2e_wait_exit 10
(( E2E_APP_STATUS == 0 )) || e2e_fail "the native run ended with $E2E_APP_STATUS"
DISPLAY=$E2E_XWAYLAND_DISPLAY QT_QPA_PLATFORM=xcb e2e_start_app_with
x11=$(e2e_screenshot "$E2E_WINDOW" wayland-first-x11)
e2e_key "$E2E_WINDOW" Escape
e2e_wait_exit 10
differing=$(/usr/bin/compare -metric AE "$native" "$x11" null: 2>&1) || true
[[ $differing == 0 ]] || e2e_fail "the native window differs from the X11 one in $differing pixels: $native $x11"
echo "first window: passed"

e2e_start_app_with
window=$E2E_WINDOW
stored=()
store() { e2e_click "$window" "${add_to_list[@]}"; stored+=("$(printf '%03d%03d%03d ' "$@")"); }

# read_mix POINT: the colour shown at the point as "R G B".
read_mix() { echo "$(e2e_pixel "$(e2e_screenshot "$window" wayland-mix)" "${1%,*}" "${1#*,}" | tr , ' ')"; }

# ---- The bars by the mouse in each preview mode: the thumb drag to x 400 (red 162), the green
# right arrow held for a second, three notches of the wheel down over the blue bar.
for mode in form rectangle; do
  if [[ $mode == form ]]; then e2e_click "$window" 150 529; shown=${top_panel[0]}; else e2e_click "$window" 350 528; shown=${rectangle[0]}; fi
  e2e_key "$window" Home   # the drag below starts from a known place: the red bar's 0
  e2e_click "$window" 118 "${bar_y[0]}"
  e2e_key "$window" Home Tab Home Tab Home
  e2e_drag "$window" 139 400 "${bar_y[0]}"
  e2e_expect_pixels "$window" "wayland-$mode-drag" 162,0,0 0 "$shown"
  e2e_hold "$window" 570 "${bar_y[1]}" 1
  read -r red green blue < <(read_mix "$shown")
  (( red == 162 && green >= 3 && blue == 0 )) || e2e_fail "$mode: the held arrow left $red,$green,$blue"
  e2e_wheel "$window" 344 "${bar_y[2]}" -3
  e2e_expect_pixels "$window" "wayland-$mode-wheel" "162,$green,3" 0 "$shown"
  store 162 "$green" 3
  [[ $mode == form ]] && form_green=$green
done
echo "bars by the mouse: passed"

# ---- The popup menu: a right click on the face (nothing chosen in it yet), then Shift+F10
# (its first item chosen); its second item shows and hides the help.
picture=$(read_mix "$help_point" | tr ' ' ,)
e2e_click_button "$window" 50 300 3
sleep 0.5
e2e_root_screenshot wayland-popup-right-click >/dev/null
e2e_keys Down Down Return
e2e_expect_pixels "$window" wayland-help-shown "$face" 0 "$help_point"
# The menu stays open while the keyboard that opened it is there: Shift+F10, the look at the
# menu and the keys for it in one go.
e2e_key "$window" shift+F10 @1500 Down Return &
sleep 1
e2e_root_screenshot wayland-popup-shift-f10 >/dev/null
wait $!
e2e_expect_pixels "$window" wayland-help-hidden "$picture" 0 "$help_point"
# F1 shows it, and again hides it.
e2e_key "$window" F1
e2e_expect_pixels "$window" wayland-f1-shown "$face" 0 "$help_point"
e2e_key "$window" F1
e2e_expect_pixels "$window" wayland-f1-hidden "$picture" 0 "$help_point"
echo "popup menu and F1: passed"

# ---- The stored colours' drop-down list: opened by its arrow, its first entry (the colour of
# the "F&orm" round) clicked, which, with "F&orm" checked, recolours the whole face; opened
# again and closed by Escape.
e2e_click "$window" 150 529
e2e_click "$window" 330 238
sleep 0.5
e2e_root_screenshot wayland-list-open >/dev/null
e2e_click "$window" 150 258
e2e_expect_pixels "$window" wayland-list-picked 162,"$form_green",3 0 10,300 "${top_panel[0]}"
under_list=$(e2e_pixel "$(e2e_screenshot "$window" wayland-list-closed)" 150 258)
e2e_click "$window" 330 238
sleep 0.5
e2e_root_screenshot wayland-list-open-again >/dev/null
# Escape closes the list, not the window: the list's rows are gone, the program goes on.
e2e_keys Escape
e2e_expect_pixels "$window" wayland-list-escape "$under_list" 0 150,258
e2e_expect_running "Escape in the list"
echo "drop-down list: passed"

# ---- "Form Colour" of the popup menu: #3366CC typed into the colour dialog recolours the face.
e2e_click_button "$window" 50 300 3
sleep 0.5
e2e_keys Down Down Down Return
e2e_poll 10 e2e_find_other_window "$window" || e2e_fail "Form Colour opened no dialog"
dialog=$E2E_OTHER
e2e_key "$dialog" alt+h ctrl+a
e2e_type '#3366cc'
e2e_screenshot "$dialog" wayland-colour-dialog >/dev/null
e2e_key "$dialog" Return
e2e_poll 10 e2e_window_gone "$dialog" || e2e_fail "the colour dialog did not close"
e2e_expect_pixels "$window" wayland-face 51,102,204 0 10,300 712,300
echo "colour dialog: passed"

# ---- The error box of a picture that fails to load lies above the window and takes Return.
e2e_key "$window" alt+g
e2e_poll 10 e2e_find_other_window "$window" || e2e_fail "no open-picture dialog"
dialog=$E2E_OTHER
e2e_type "$E2E_DIR/broken.jpg"
e2e_key "$dialog" Return
e2e_poll 10 e2e_window_gone "$dialog" || e2e_fail "the dialog did not take the file"
e2e_poll 10 e2e_find_other_window "$window" || e2e_fail "no error box"
box=$E2E_OTHER
e2e_root_screenshot wayland-error-box >/dev/null
e2e_expect_above "$box" "$window" "error box"
e2e_key "$box" Return
e2e_poll 10 e2e_window_gone "$box" || e2e_fail "the error box stayed open"
e2e_expect_running "the error box"
echo "error box: passed"

e2e_key "$window" Escape
e2e_wait_exit 10
(( E2E_APP_STATUS == 0 )) || e2e_fail "exit status $E2E_APP_STATUS"
e2e_expect_bytes "$E2E_DIR/app/Huevane.mxj" '%s\r\n' "${stored[@]}"
echo "lists saved at close: passed"
