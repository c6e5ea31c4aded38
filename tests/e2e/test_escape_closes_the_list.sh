#!/usr/bin/env bash
# Escape in an open drop-down list closes the list only: each list opened by the mouse (its
# arrow) and by the keyboard (F4 or Alt+Down in its text field), and the window's popup menu;
# the program goes on each time. With no list open, Escape still closes the window, which
# saves both lists unchanged.
source "$E2E_LIB"
e2e_setup "$1"
e2e_write_lists '010200030 \r\n100100100 DARK RED\r\n' 'LIGHT RED\r\nDARK RED\r\n'
e2e_start_app_with
window=$E2E_WINDOW

stored_arrow=(330 238)
stored_field=(150 238)
labels_arrow=(614 238)
labels_field=(500 238)
window_face=(50 300)
# A point of the picture that the help panel covers when it is shown.
help_point=300,280
help_colour=238,209,99
picture_colour=$(e2e_pixel "$(e2e_screenshot "$window" escape-start)" "${help_point%,*}" "${help_point#*,}")

# How each list is opened: a name, then the steps.
open_by() {
  case $1 in
    stored-colours-mouse) e2e_click "$window" "${stored_arrow[@]}" ;;
    stored-colours-F4) e2e_click "$window" "${stored_field[@]}"; e2e_key "$window" F4 ;;
    colour-labels-mouse) e2e_click "$window" "${labels_arrow[@]}" ;;
    colour-labels-alt-down) e2e_click "$window" "${labels_field[@]}"; e2e_key "$window" alt+Down ;;
    popup-menu)
      read -r x y < <(e2e_origin "$window")
      xdotool mousemove --sync $(( x + window_face[0] )) $(( y + window_face[1] )) click 3 ;;
  esac
}

for way in stored-colours-mouse stored-colours-F4 colour-labels-mouse colour-labels-alt-down popup-menu; do
  open_by "$way"
  e2e_poll 5 e2e_find_other_window "$window" || e2e_fail "$way: no list opened"
  list=$E2E_OTHER
  e2e_root_screenshot "escape-$way-open" >/dev/null
  xdotool key Escape
  e2e_poll 5 e2e_window_gone "$list" || e2e_fail "$way: the list stayed open"
  e2e_expect_running "$way"
  # F1 toggles the help: once it shows, the keys before it have been handled.
  e2e_key "$window" F1
  help_shown=$(( ${help_shown:-0} ^ 1 ))
  e2e_expect_pixels "$window" "escape-$way-closed" "$( (( help_shown )) && echo "$help_colour" || echo "$picture_colour")" 0 "$help_point"
  e2e_expect_running "$way"
done
e2e_screenshot "$window" escape-after-lists >/dev/null

# The focus is still in the label box's text field: Escape now closes the window.
e2e_key "$window" Escape
e2e_wait_exit 10
(( E2E_APP_STATUS == 0 )) || e2e_fail "exit status $E2E_APP_STATUS"
e2e_expect_bytes "$E2E_DIR/app/Huevane.mxj" '010200030 \r\n100100100 DARK RED\r\n'
e2e_expect_bytes "$E2E_DIR/app/labels.pxj" 'LIGHT RED\r\nDARK RED\r\n'
echo "escape closes the list: passed"
