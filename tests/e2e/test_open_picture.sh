#!/usr/bin/env bash
# Opening a picture as a user would: "&Graphic" opens the dialog, the typed path of a JPEG is
# confirmed with Return, and the solid rectangle hides the new picture until "F&orm" brings
# it to the front, stretched over the whole picture area. The next opening starts in the
# picture's folder, while the lists stay beside the program.
source "$E2E_LIB"
e2e_setup "$1"
pictures="$E2E_DIR/my pictures"
mkdir -p "$pictures"
# 64 x 64 in quarters: red, blue / lime, red.
cp "$TINTORA_TEST_DATA/pictures/quads.jpg" "$pictures/"
/usr/bin/convert -size 48x32 xc:blue "$pictures/blue.jpg"
e2e_start_first_run
window=$E2E_WINDOW

# open_picture NAME: "&Graphic", the name typed into the dialog's file name field, Return.
open_picture() {
  e2e_key "$window" alt+g
  e2e_poll 10 e2e_find_other_window "$window" || e2e_fail "no open-picture dialog"
  local dialog=$E2E_OTHER
  e2e_screenshot "$dialog" open-picture-dialog >/dev/null
  xdotool type --delay 10 "$1"
  e2e_key "$dialog" Return
  e2e_poll 10 e2e_window_gone "$dialog" || e2e_fail "the dialog did not take $1"
}

# The four quarters of the picture area, and points near its corners.
quarter_red=(229,322 487,435 104,270 611,487)
quarter_blue=(487,322 611,270)
quarter_lime=(229,435 104,487)
picture_area=("${quarter_red[@]}" "${quarter_blue[@]}" "${quarter_lime[@]}")

open_picture "$pictures/quads.jpg"
# "&Rectangle" is checked now: the rectangle, never coloured, is solid white over the picture.
e2e_expect_pixels "$window" open-picture-hidden "255,255,255" 0 "${picture_area[@]}"

e2e_key "$window" alt+o
e2e_expect_pixels "$window" open-picture-shown "254,0,0" 3 "${quarter_red[@]}"
e2e_expect_pixels "$window" open-picture-shown "0,0,254" 3 "${quarter_blue[@]}"
e2e_expect_pixels "$window" open-picture-shown "0,255,1" 3 "${quarter_lime[@]}"

# The dialog now starts in the picture's folder, so the bare name is found there.
open_picture blue.jpg
e2e_key "$window" alt+o
e2e_expect_pixels "$window" open-picture-second "0,0,255" 3 "${picture_area[@]}"

e2e_key "$window" Escape
e2e_wait_exit 10
(( E2E_APP_STATUS == 0 )) || e2e_fail "exit status $E2E_APP_STATUS"
e2e_expect_bytes "$E2E_DIR/app/Huevane.mxj" ""
e2e_expect_bytes "$E2E_DIR/app/labels.pxj" '%s\r\n' "${E2E_BUILT_IN_LABELS[@]}"
[[ ! -e "$pictures/Huevane.mxj" && ! -e "$pictures/labels.pxj" ]] || e2e_fail "lists written in the picture folder"
# The dialog's own history is no setting of ours: nothing may stay behind in the home folder
# (the window manager keeps its cache there).
leftovers=$(find "$E2E_DIR/home" -mindepth 1 -not -path '*/.cache*')
[[ -z "$leftovers" ]] || e2e_fail "settings left in the home folder: $leftovers"
echo "open picture: passed"
