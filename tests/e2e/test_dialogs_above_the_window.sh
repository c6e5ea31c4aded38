#!/usr/bin/env bash
# Every box and dialog of the window is stacked above it by the window manager, though the
# window stays on top of ordinary windows: the open-picture dialog, the error box of a picture
# that fails to load (which also takes Return, and under which exactly one radio button is
# drawn checked), the confirmation of "Clear List" and the colour dialog. Each is opened with
# the mouse and answered with a key.
source "$E2E_LIB"
e2e_setup "$1"
e2e_write_lists '010200030 \r\n' 'DARK RED\r\n'
printf 'no picture at all' >"$E2E_DIR/broken.jpg"
e2e_start_app_with
window=$E2E_WINDOW

# The centres of the radio buttons' circles.
form_circle=110,529
rectangle_circle=296,528
graphic_circle=524,529
delete_all=(62 199)
text_colour=(357 197)

# opened WHAT: waits for a new window of the program and checks that it lies above the main
# window; E2E_OTHER is the new window.
opened() {
  e2e_poll 10 e2e_find_other_window "$window" || e2e_fail "no $1"
  e2e_root_screenshot "above-$1" >/dev/null
  e2e_expect_above "$E2E_OTHER" "$window" "$1"
}

# answered WINDOW WHAT: the window has closed and the program goes on.
answered() {
  e2e_poll 10 e2e_window_gone "$1" || e2e_fail "$2 stayed open"
  e2e_expect_running "$2"
}

circle_colour() { e2e_pixel "$1" "${2%,*}" "${2#*,}"; }

# "&Graphic" by the mouse; a file that is no picture typed into the dialog.
# shellcheck disable=SC2086
e2e_click "$window" ${graphic_circle/,/ }
opened open-picture-dialog
dialog=$E2E_OTHER
xdotool type --delay 10 "$E2E_DIR/broken.jpg"
xdotool key Return
answered "$dialog" open-picture-dialog
e2e_poll 10 e2e_find_window "$E2E_ERROR_TITLE" || e2e_fail "no error box"
box=$E2E_WINDOW
E2E_WINDOW=$window
opened error-box
[[ $E2E_OTHER == "$box" ]] || e2e_fail "another window than the error box opened"

# Under the box only "&Rectangle" is drawn checked: "&Graphic" looks as "F&orm" does.
shot=$(e2e_screenshot "$window" above-error-box-radio-buttons)
unchecked=$(circle_colour "$shot" "$form_circle")
[[ $(circle_colour "$shot" "$graphic_circle") == "$unchecked" ]] || e2e_fail "\"&Graphic\" drawn checked under the error box, see $shot"
[[ $(circle_colour "$shot" "$rectangle_circle") != "$unchecked" ]] || e2e_fail "\"&Rectangle\" drawn unchecked under the error box, see $shot"

e2e_key "$box" Return
answered "$box" error-box

e2e_click "$window" "${delete_all[@]}"
opened confirmation-box
confirmation=$E2E_OTHER
e2e_key "$confirmation" Escape
answered "$confirmation" confirmation-box

e2e_click "$window" "${text_colour[@]}"
opened colour-dialog
colours=$E2E_OTHER
e2e_key "$colours" Escape
answered "$colours" colour-dialog

e2e_key "$window" Escape
e2e_wait_exit 10
(( E2E_APP_STATUS == 0 )) || e2e_fail "exit status $E2E_APP_STATUS"
e2e_expect_bytes "$E2E_DIR/app/Huevane.mxj" '010200030 \r\n'
echo "dialogs above the window: passed"
