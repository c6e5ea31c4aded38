#!/usr/bin/env bash
# The popup menu as a user meets it: a right click on the window face opens it with fourteen
# items (the highlight steps through fourteen rows and wraps); its third item, "Form Colour",
# opens the colour dialog, and a colour typed there, also kept among the custom colours,
# recolours the window face. No settings file stays behind.
source "$E2E_LIB"
e2e_setup "$1"
e2e_start_first_run
window=$E2E_WINDOW
read -r x y < <(e2e_origin "$window")

open_menu() {
  xdotool mousemove --sync $((x + 60)) $((y + 300)) click 3
  e2e_poll 10 e2e_find_other_window "$window" || e2e_fail "no popup menu"
  menu=$E2E_OTHER
  sleep 0.2
}

# The highlighted row: the top of what differs from the menu with nothing highlighted.
highlight_top() {
  import -window "$menu" "$E2E_DIR/menu-now.png"
  /usr/bin/convert "$E2E_DIR/menu-plain.png" "$E2E_DIR/menu-now.png" -compose difference -composite \
    -threshold 10% -trim -format '%Y' info: | tr -d '+'
}

open_menu
import -window "$menu" "$E2E_DIR/menu-plain.png"
e2e_screenshot "$menu" appearance-menu >/dev/null
tops=()
for step in $(seq 1 15); do
  xdotool key Down
  sleep 0.1
  tops+=("$(highlight_top)")
done
for i in $(seq 1 13); do
  (( tops[i] > tops[i - 1] )) || e2e_fail "row $((i + 1)) of the menu does not lie below row $i: ${tops[*]}"
done
(( tops[14] == tops[0] )) || e2e_fail "the fifteenth step does not wrap to the first of fourteen rows: ${tops[*]}"
xdotool key Escape
e2e_poll 5 e2e_window_gone "$menu" || e2e_fail "the menu did not close"

open_menu
xdotool key Down Down Down Return
e2e_poll 10 e2e_find_other_window "$window" || e2e_fail "Form Colour opened no dialog"
dialog=$E2E_OTHER
e2e_key "$dialog" alt+h ctrl+a
xdotool type --delay 10 '#3366cc'
e2e_key "$dialog" alt+a
e2e_screenshot "$dialog" appearance-dialog >/dev/null
e2e_key "$dialog" Return
e2e_poll 10 e2e_window_gone "$dialog" || e2e_fail "the colour dialog did not close"

# The face, outside the window's frame on three sides.
e2e_expect_pixels "$window" appearance-face "51,102,204" 0 10,300 712,300 200,590
e2e_key "$window" Escape
e2e_wait_exit 10
leftovers=$(find "$E2E_DIR/home" -mindepth 1 -not -path '*/.cache*')
[[ -z "$leftovers" ]] || e2e_fail "settings left in the home folder: $leftovers"
echo "appearance: passed"
