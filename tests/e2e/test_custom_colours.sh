#!/usr/bin/env bash
# A custom colour added in the colour dialog stays only when the dialog is confirmed: added
# and cancelled, the next dialog shows the slot empty (white) again; added and confirmed, the
# next dialog still shows it.
source "$E2E_LIB"
e2e_setup "$1"
e2e_write_lists '' 'DARK RED\r\n'
e2e_start_app_with
window=$E2E_WINDOW

# Within the dialog: the black basic colour, the first two custom colour slots, "&Add to
# Custom Colors" and OK.
basic_black=(25 42)
first_slot=25,294
second_slot=57,294
add_custom=(122 347)
ok_button=(392 381)
empty=255,255,255
# The dialog opens on black, the colour that an addition stores.
added=0,0,0

# open_dialog NAME: "&Text Colour" opens the colour dialog, as E2E_OTHER.
open_dialog() {
  e2e_key "$window" alt+t
  e2e_poll 10 e2e_find_other_window "$window" || e2e_fail "$1: no colour dialog"
  e2e_expect_pixels "$E2E_OTHER" "custom-$1-opened" "$empty" 0 "$second_slot"
}

closed() { e2e_poll 10 e2e_window_gone "$1" || e2e_fail "the colour dialog stayed open"; }

open_dialog cancelled
dialog=$E2E_OTHER
e2e_expect_pixels "$dialog" custom-cancelled-opened "$empty" 0 "$first_slot"
e2e_click "$dialog" "${add_custom[@]}"
e2e_expect_pixels "$dialog" custom-cancelled-added "$added" 0 "$first_slot"
e2e_key "$dialog" Escape
closed "$dialog"

open_dialog confirmed
dialog=$E2E_OTHER
e2e_expect_pixels "$dialog" custom-confirmed-opened "$empty" 0 "$first_slot"
# The first slot chosen as the one to fill, black chosen as the colour, then the key.
# shellcheck disable=SC2086
e2e_click "$dialog" ${first_slot/,/ }
e2e_click "$dialog" "${basic_black[@]}"
e2e_key "$dialog" alt+a
e2e_expect_pixels "$dialog" custom-confirmed-added "$added" 0 "$first_slot"
e2e_click "$dialog" "${ok_button[@]}"
closed "$dialog"

open_dialog again
dialog=$E2E_OTHER
e2e_expect_pixels "$dialog" custom-kept "$added" 0 "$first_slot"
e2e_key "$dialog" Escape
closed "$dialog"

e2e_key "$window" Escape
e2e_wait_exit 10
(( E2E_APP_STATUS == 0 )) || e2e_fail "exit status $E2E_APP_STATUS"
echo "custom colours: passed"
