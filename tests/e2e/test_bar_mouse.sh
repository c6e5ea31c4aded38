#!/usr/bin/env bash
# The three bars driven by the mouse alone, as a hand does: slow thumb drags from 0, 50, 99,
# 150 and 255 with no preview target, with "&Rectangle" and with "F&orm" checked (each picked
# by a click), a held arrow, a held trough, the wheel both ways, two items of the bar's
# context menu and a middle click. After each, the thumb lies where the pointer left it, the
# preview targets show the mix, and "&Add to List" stores the three boxes as nine digits: the
# colours file written at close holds one entry per case.
source "$E2E_LIB"
e2e_setup "$1"
e2e_start_first_run
window=$E2E_WINDOW

face=238,209,99
groove=230,230,230
bar_y=(100 132 164)                 # the middle row of the red, green and blue bars
top_panel=(500,76 627,50)
bottom_panel=(255,529 210,530 425,521 620,521)   # the panel and the three radio buttons on it
rectangle=(229,322 487,435)
form_radio=(150 529)
rectangle_radio=(350 528)
add_to_list=(176 199)
close_button=(62 55)
green_right_arrow=(570 132)
# The bars' geometry in the window: the groove runs from x 125 to 563, the thumb is 28 pixels
# long, so it travels 411 pixels for the 255 steps; a drag holds it by its middle.
groove_left=125
groove_right=563
thumb_length=28
travel=411
grip=14
# The offsets of the context menu's items from its top edge, in their order.
menu_items=(10 33 56 80 102 126 148)
scroll_here=0
page_left=3

thumb_left() { echo $(( groove_left + (2 * $1 * travel + 255) / (2 * 255) )); }
grip_x() { echo $(( $(thumb_left "$1") + grip )); }
position_of_thumb() { echo $(( (2 * ($1 - groove_left) * 255 + travel) / (2 * travel) )); }

entries=()
store() { e2e_click "$window" "${add_to_list[@]}"; entries+=("$(printf '%03d%03d%03d ' "$1" "$2" "$3")"); }

# thumb SHOT CHANNEL: prints where the channel's thumb starts and ends in the screenshot.
thumb() {
  local span
  span=$(e2e_row_span "$1" "${bar_y[$2]}" "$groove_left" "$groove_right" "$groove")
  [[ -n "$span" ]] || e2e_fail "no thumb on bar $2 in $1"
  echo "$span"
}

# expect_thumbs NAME R G B: each thumb stands at its channel's position, within a pixel.
expect_thumbs() {
  local shot channel left right expected
  local -a positions=("$2" "$3" "$4")
  shot=$(e2e_screenshot "$window" "$1")
  for channel in 0 1 2; do
    read -r left right < <(thumb "$shot" "$channel")
    expected=$(thumb_left "${positions[channel]}")
    (( right - left + 1 == thumb_length && left - expected <= 1 && expected - left <= 1 )) ||
      e2e_fail "$1: thumb of bar $channel at $left..$right, expected from $expected (position ${positions[channel]}); see $shot"
  done
}

# expect_mix NAME R G B TARGET-POINTS...: the targets show the mix and every thumb stands at
# its channel's part of it.
expect_mix() {
  e2e_expect_pixels "$window" "$1" "$2,$3,$4" 0 "${@:5}"
  expect_thumbs "$@"
}

# read_thumb CHANNEL: the position that the channel's thumb shows once the screen is still.
read_thumb() {
  local shot left right previous="" tries=20
  while (( tries-- > 0 )); do
    shot=$(e2e_screenshot "$window" read-thumb)
    read -r left right < <(thumb "$shot" "$1")
    [[ "$left" == "$previous" ]] && break
    previous=$left
    sleep 0.2
  done
  position_of_thumb "$left"
}

# drag_thumb CHANNEL FROM TO: a slow drag of the thumb by its middle.
drag_thumb() { e2e_drag "$window" "$(grip_x "$2")" "$(grip_x "$3")" "${bar_y[$1]}"; }

# Start: every thumb at 0, as the geometry above has it.
expect_thumbs start 0 0 0

# No preview target: the red thumb goes where it is dragged and nothing takes a colour.
from=0
for to in 50 99 150 255 0; do
  drag_thumb 0 "$from" "$to"
  expect_thumbs "none-$from-$to" "$to" 0 0
  e2e_expect_pixels "$window" "none-$from-$to" "$face" 0 "${top_panel[@]}" "${bottom_panel[@]}"
  from=$to
done

# "&Rectangle", then "F&orm", picked by a click: the same drags colour their targets. The
# first drag under "F&orm" is looked at halfway, while the button is still held.
e2e_click "$window" "${rectangle_radio[@]}"
for to in 50 99 150 255 0; do
  drag_thumb 0 "$from" "$to"
  expect_mix "rectangle-$from-$to" "$to" 0 0 "${rectangle[@]}" "${bottom_panel[@]}"
  store "$to" 0 0
  from=$to
done
e2e_expect_pixels "$window" rectangle-top "$face" 0 "${top_panel[@]}"

e2e_click "$window" "${form_radio[@]}"
e2e_press "$window" "$(grip_x 0)" "${bar_y[0]}"
e2e_glide "$window" "$(grip_x 0)" "$(grip_x 30)" "${bar_y[0]}"
expect_mix form-dragging 30 0 0 "${top_panel[@]}" "${bottom_panel[@]}"
e2e_glide "$window" "$(grip_x 30)" "$(grip_x 50)" "${bar_y[0]}"
e2e_release
expect_mix form-0-50 50 0 0 "${top_panel[@]}" "${bottom_panel[@]}"
store 50 0 0
from=50
for to in 99 150 255 0; do
  drag_thumb 0 "$from" "$to"
  expect_mix "form-$from-$to" "$to" 0 0 "${top_panel[@]}" "${bottom_panel[@]}"
  store "$to" 0 0
  from=$to
done

# thumb_reaches CHANNEL X: the channel's thumb covers client column X or lies right of it.
thumb_reaches() {
  local left right
  read -r left right < <(thumb "$(e2e_screenshot "$window" holding)" "$1")
  (( right >= $2 ))
}

# hold_until X Y CONDITION...: holds the left button at X,Y until the condition holds (however
# slow the machine), and half a second more, so that a repeat too many would show.
hold_until() {
  local x=$1 y=$2; shift 2
  e2e_press "$window" "$x" "$y"
  e2e_poll 30 "$@" || { e2e_release; e2e_fail "holding at $x,$y never got to: $*"; }
  sleep 0.5
  e2e_release
}

# The green bar's right arrow held: it repeats, and the bar stays where the release left it.
hold_until "${green_right_arrow[@]}" thumb_reaches 1 "$(( $(thumb_left 3) + thumb_length - 1 ))"
green=$(read_thumb 1)
(( green >= 3 )) || e2e_fail "the green bar fell back to $green after the held arrow"
expect_mix arrow-held 0 "$green" 0 "${top_panel[@]}" "${bottom_panel[@]}"
store 0 "$green" 0

# The blue trough held right of the thumb: the thumb walks to the pointer and stops under it.
pointer=$(grip_x 25)
hold_until "$pointer" "${bar_y[2]}" thumb_reaches 2 "$pointer"
blue=$(read_thumb 2)
thumb_start=$(thumb_left "$blue")
(( thumb_start <= pointer && pointer <= thumb_start + thumb_length - 1 && thumb_start + thumb_length - 1 - pointer <= 2 )) ||
  e2e_fail "the held trough left the blue thumb at $thumb_start for a pointer at $pointer"
expect_mix trough-held 0 "$green" "$blue" "${top_panel[@]}" "${bottom_panel[@]}"
store 0 "$green" "$blue"

# The wheel over the green bar: five notches down, then two up.
e2e_wheel "$window" 400 "${bar_y[1]}" -5
expect_mix wheel-down 0 $(( green + 5 )) "$blue" "${top_panel[@]}" "${bottom_panel[@]}"
store 0 $(( green + 5 )) "$blue"
e2e_wheel "$window" 400 "${bar_y[1]}" 2
green=$(( green + 3 ))
expect_mix wheel-up 0 "$green" "$blue" "${top_panel[@]}" "${bottom_panel[@]}"
store 0 "$green" "$blue"

# menu_item X ITEM: right-clicks the blue bar at X and clicks the item of its context menu.
menu_item() {
  local menu_x menu_y
  e2e_click_button "$window" "$1" "${bar_y[2]}" 3
  e2e_poll 5 e2e_find_other_window "$window" || e2e_fail "the blue bar showed no context menu"
  local menu=$E2E_OTHER
  e2e_screenshot "$menu" "menu-$2" >/dev/null
  read -r menu_x menu_y < <(e2e_origin "$menu")
  xdotool mousemove --sync $(( menu_x + 40 )) $(( menu_y + menu_items[$2] )) click 1
  e2e_poll 5 e2e_window_gone "$menu" || e2e_fail "the context menu stayed open"
}
menu_item "$(grip_x 200)" "$scroll_here"
expect_mix menu-scroll-here 0 "$green" 200 "${top_panel[@]}" "${bottom_panel[@]}"
store 0 "$green" 200
menu_item 300 "$page_left"
expect_mix menu-page-left 0 "$green" 199 "${top_panel[@]}" "${bottom_panel[@]}"
store 0 "$green" 199

# A middle click on the blue groove puts the thumb's middle under the pointer.
e2e_click_button "$window" "$(grip_x 120)" "${bar_y[2]}" 2
expect_mix middle-click 0 "$green" 120 "${top_panel[@]}" "${bottom_panel[@]}"
store 0 "$green" 120

e2e_click "$window" "${close_button[@]}"
e2e_wait_exit 10
(( E2E_APP_STATUS == 0 )) || e2e_fail "exit status $E2E_APP_STATUS"
e2e_expect_bytes "$E2E_DIR/app/Huevane.mxj" '%s\r\n' "${entries[@]}"
echo "bar mouse: passed"
