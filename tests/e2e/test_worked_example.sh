#!/usr/bin/env bash
# The everyday road with keyboard and mouse only: "F&orm", the bars to 127, 68 and 212, the
# label "DARK RED" picked from its drop-down list (the focus moves on to the blue bar),
# "&Add to List", Escape; the colours file then holds exactly that one entry.
source "$E2E_LIB"
e2e_setup "$1"
e2e_start_first_run
window=$E2E_WINDOW

top_panel=(500,76 627,50)
red_left_arrow=(118 100)
labels_arrow=(614 238)
add_to_list=(176 199)

# steps KEY N: the key name N times over.
steps() { local i; for (( i = 0; i < $2; i++ )); do printf '%s ' "$1"; done; }

e2e_key "$window" alt+o
e2e_click "$window" "${red_left_arrow[@]}"
# shellcheck disable=SC2046
e2e_key "$window" $(steps Right 127) Tab $(steps Right 68) Tab End $(steps Left 43)
e2e_expect_pixels "$window" worked-mixed "127,68,212" 0 "${top_panel[@]}"

# The drop-down list shows eight labels of equal height; "DARK RED" is the third.
e2e_click "$window" "${labels_arrow[@]}"
e2e_poll 5 e2e_find_other_window "$window" || e2e_fail "the label list did not drop down"
list=$E2E_OTHER
e2e_screenshot "$list" worked-labels >/dev/null
read -r list_x list_y < <(e2e_origin "$list")
list_height=$(xwininfo -id "$list" | awk '/Height:/ {print $2}')
xdotool mousemove --sync $(( list_x + 40 )) $(( list_y + list_height * 5 / 16 )) click 1
e2e_poll 5 e2e_window_gone "$list" || e2e_fail "the label list stayed open"

# The blue bar has the focus now: one step there and back shows on the panel.
e2e_key "$window" Right
e2e_expect_pixels "$window" worked-focus "127,68,213" 0 "${top_panel[@]}"
e2e_key "$window" Left
e2e_expect_pixels "$window" worked-labelled "127,68,212" 0 "${top_panel[@]}"

e2e_click "$window" "${add_to_list[@]}"
e2e_key "$window" Escape
e2e_wait_exit 10
(( E2E_APP_STATUS == 0 )) || e2e_fail "exit status $E2E_APP_STATUS"
e2e_expect_bytes "$E2E_DIR/app/Huevane.mxj" '127068212 DARK RED\r\n'
e2e_expect_bytes "$E2E_DIR/app/labels.pxj" '%s\r\n' "${E2E_BUILT_IN_LABELS[@]}"
echo "worked example: passed"
