#!/usr/bin/env bash
# Typed text in a list's text field is never a pick, even when it matches an item exactly:
# Tab or Return after it recalls nothing and selects no label. The Delete key that deletes the
# picked label still deletes the letter after the cursor in the field.
source "$E2E_LIB"
e2e_setup "$1"
e2e_write_lists '010200030 \r\n' 'LIGHT RED\r\nMID RED\r\nDARK RED\r\n'
e2e_start_app_with
window=$E2E_WINDOW

top_panel=(500,76 627,50)
red_left_arrow=(118 100)
# Points of the text fields; a click never goes twice in a row to the same point (the pointer
# would not move, and xdotool would wait for it to).
stored_field=(150 160)
labels_field=(500 510 520 530)
field_y=238
labels_arrow=(614 238)
add_to_list=(176 199)
help_point=300,280
default_face=238,209,99

# type_into FIELD-X FIELD-Y TEXT KEY: replaces the field's text by typing, then presses KEY.
type_into() {
  e2e_click "$window" "$1" "$2"
  e2e_key "$window" ctrl+a
  xdotool type --delay 20 "$3"
  e2e_key "$window" "$4"
}

# "F&orm", the red bar one step up: the panels show RGB(1, 0, 0), the boxes 001, 000, 000.
e2e_key "$window" alt+o
e2e_click "$window" "${red_left_arrow[@]}"
e2e_key "$window" Right
e2e_expect_pixels "$window" typed-start "1,0,0" 0 "${top_panel[@]}"

# The stored entry and a label, typed exactly; lower-case letters become capitals.
type_into "${stored_field[0]}" "$field_y" '010200030 ' Tab
type_into "${stored_field[1]}" "$field_y" '010200030 ' Return
type_into "${labels_field[0]}" "$field_y" 'dark red' Tab
type_into "${labels_field[1]}" "$field_y" 'DARK RED' Return
# Once the help shows, the keys before it have been handled: nothing was recalled.
e2e_key "$window" F1
e2e_expect_pixels "$window" typed-help "$default_face" 0 "$help_point"
e2e_expect_pixels "$window" typed-not-recalled "1,0,0" 0 "${top_panel[@]}"
e2e_key "$window" F1
# No label is selected: the entry ends with the space.
e2e_click "$window" "${add_to_list[@]}"

# "MID RED" picked from the drop-down list (the focus moves on to the blue bar), the cursor
# put after "MI" by mouse and keys, Delete: the label goes and the field reads "MI RED",
# which a double-click then adds as a new label.
e2e_click "$window" "${labels_arrow[@]}"
e2e_poll 5 e2e_find_other_window "$window" || e2e_fail "the label list did not drop down"
list=$E2E_OTHER
read -r list_x list_y < <(e2e_origin "$list")
list_height=$(xwininfo -id "$list" | awk '/Height:/ {print $2}')
xdotool mousemove --sync $(( list_x + 40 )) $(( list_y + list_height / 2 )) click 1
e2e_poll 5 e2e_window_gone "$list" || e2e_fail "the label list stayed open"
e2e_click "$window" "${labels_field[2]}" "$field_y"
e2e_key "$window" Home Right Right Delete
e2e_screenshot "$window" typed-after-delete >/dev/null
read -r x y < <(e2e_origin "$window")
xdotool mousemove --sync $(( x + labels_field[3] )) $(( y + field_y )) click --repeat 2 --delay 60 1

e2e_key "$window" Escape
e2e_wait_exit 10
(( E2E_APP_STATUS == 0 )) || e2e_fail "exit status $E2E_APP_STATUS"
e2e_expect_bytes "$E2E_DIR/app/Huevane.mxj" '010200030 \r\n001000000 \r\n'
e2e_expect_bytes "$E2E_DIR/app/labels.pxj" 'LIGHT RED\r\nDARK RED\r\nMI RED\r\n'
echo "typed text in the lists: passed"
