#!/usr/bin/env bash
# The popup menu from the keyboard: the Menu key and Shift+F10 open it at the middle of the
# focused control, with its first item chosen, and the arrows and Return pick from it, as a
# right click's menu does.
source "$E2E_LIB"
e2e_setup "$1"
e2e_write_lists '' ''
e2e_start_app_with
window=$E2E_WINDOW
help_point=300,280
default_face=238,209,99
red_bar_middle=(344 100)
green_bar_middle=(344 132)

picture=$(e2e_pixel "$(e2e_screenshot "$window" popup-keys-start)" 300 280)

# popup KEYS X Y: the keys open a menu whose corner lies at client point X,Y of the window;
# Down and Return then pick its second item, "Show/Hide Help".
popup() {
  local x y
  e2e_key "$window" "$1"
  e2e_poll 5 e2e_find_other_window "$window" || e2e_fail "$1 opened no popup menu"
  local menu=$E2E_OTHER
  e2e_screenshot "$menu" "popup-keys-$1" >/dev/null
  read -r x y < <(e2e_origin "$menu")
  read -r window_x window_y < <(e2e_origin "$window")
  (( x == window_x + $2 && y == window_y + $3 )) \
    || e2e_fail "$1: the menu is at $((x - window_x)),$((y - window_y)) of the window, not $2,$3"
  # The menu holds the keyboard; it is not a window that can be activated.
  xdotool key Down Return
  e2e_poll 5 e2e_window_gone "$menu" || e2e_fail "$1: the popup menu did not close"
}

# The red bar has the focus at start.
popup Menu "${red_bar_middle[@]}"
e2e_expect_pixels "$window" popup-keys-help "$default_face" 0 "$help_point"
e2e_key "$window" Tab
popup shift+F10 "${green_bar_middle[@]}"
e2e_expect_pixels "$window" popup-keys-no-help "$picture" 0 "$help_point"

e2e_key "$window" Escape
e2e_wait_exit 10
(( E2E_APP_STATUS == 0 )) || e2e_fail "exit status $E2E_APP_STATUS"
echo "popup menu keys: passed"
