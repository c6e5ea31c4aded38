#!/usr/bin/env bash
# Mixing a colour with the keyboard on the three bars, as a user would: the bars move alone
# until "F&orm" is checked; then the top and bottom panels and the radio buttons take the
# mixed colour, the picture goes away and the window face stays as it was. Escape closes the
# window and both lists are written beside the program.
source "$E2E_LIB"
e2e_setup "$1"
e2e_start_first_run
window=$E2E_WINDOW

face=238,209,99
top_panel=(500,76 627,50)           # inside the top panel, clear of the title
bottom_panel=(255,529 210,530)      # the bottom panel between the radio buttons, and "F&orm"'s own colour
picture=(229,322 487,435)           # the picture area
red_left_arrow=(118 100)

# The focus starts on the red bar; with no radio button checked its move colours nothing.
e2e_key "$window" End
e2e_expect_pixels "$window" channels-alone "$face" 0 "${top_panel[@]}" "${bottom_panel[@]}"
shot=$(e2e_screenshot "$window" channels-start)
for point in "${picture[@]}"; do
  [[ $(e2e_pixel "$shot" "${point%,*}" "${point#*,}") != "$face" ]] || e2e_fail "no picture at start ($point)"
done

# "F&orm" takes the focus; a click on the red bar's arrow brings it back and moves the bar
# from 255 to 254. While the red bar has the focus the face keeps its colour.
e2e_key "$window" alt+o
e2e_click "$window" "${red_left_arrow[@]}"
e2e_key "$window" Left
e2e_expect_pixels "$window" channels-red "253,0,0" 0 "${top_panel[@]}" "${bottom_panel[@]}"
e2e_expect_pixels "$window" channels-red "$face" 0 5,300 "${picture[@]}"

# Tab moves on to the green bar, then to the blue one.
e2e_key "$window" Tab Right Right Right Right Right Right Right Tab End Home Right Right Right
e2e_expect_pixels "$window" channels-mixed "253,7,3" 0 "${top_panel[@]}" "${bottom_panel[@]}"
e2e_expect_pixels "$window" channels-mixed "$face" 0 5,300 "${picture[@]}"

e2e_key "$window" Escape
e2e_wait_exit 10
(( E2E_APP_STATUS == 0 )) || e2e_fail "exit status $E2E_APP_STATUS"
e2e_expect_bytes "$E2E_DIR/app/Huevane.mxj" ""
e2e_expect_bytes "$E2E_DIR/app/labels.pxj" '%s\r\n' "${E2E_BUILT_IN_LABELS[@]}"
echo "channels: passed"
