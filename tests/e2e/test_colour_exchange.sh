#!/usr/bin/env bash
# Colours between Tintora and other programs with keyboard and mouse only. A pick from the
# screen with no radio button checked moves the bars alone, and the copy key hands the colour
# back. A colour set by xclip is pasted with the key and moves the bars, the boxes and the
# preview; text that is no colour changes nothing and the tools window says why; the copy key
# is read back with xclip in both types; the top panel is dragged onto another program, which
# drops a colour of its own back. In the tools window (its key): a known pixel of a pattern on
# the screen is picked with the loupe and the arrow keys, then as a 3 x 3 average; a loaded
# picture is picked with the mouse; a harmony's swatch is copied and taken with the keys; the
# stored colours go out as a GIMP palette through the file dialog and come back in, and the
# colours file holds them after the close, and after a kill -9 that follows an import.
source "$E2E_LIB"
e2e_setup "$1"
e2e_write_lists '010020030 DARK RED\r\n' 'DARK RED\r\n'
e2e_start_app_with
window=$E2E_WINDOW
xdotool windowmove --sync "$window" 0 0

top_panel=(500,76 627,50)
bottom_panel=(255,529)
rectangle=(300,380 560,300)
add_to_list=(176 199)
boxes=(600,99 600,133 600,165)    # red, green and blue
bar_rows=(100 132 164)

# The other program: a pattern at its top left, drops printed to its log, a drag of "#3366CC".
e2e_start_peer '#3366CC' 900 700

# clipboard TEXT: another program owns the clipboard and offers TEXT.
clipboard() {
  printf '%s' "$1" | xclip -selection clipboard &
  e2e_poll 5 sh -c '[ "$(xclip -o -selection clipboard)" = "$1" ]' _ "$1" || e2e_fail "xclip did not take the clipboard"
}

# clipboard_is TEXT: the clipboard comes to hold TEXT.
clipboard_is() {
  e2e_poll 5 sh -c '[ "$(xclip -o -selection clipboard)" = "$1" ]' _ "$1" \
    || e2e_fail "the clipboard holds \"$(xclip -o -selection clipboard)\", not \"$1\""
}

# expect_bars NAME R G B: each bar's thumb stands at its value, within a pixel, on the
# screenshot NAME. A thumb is 28 pixels long on the groove from x 125 to 563 (grey 230) and
# travels 411 pixels for the 255 steps.
expect_bars() {
  local name=$1 shot channel left right expected; shift
  local -a wanted=("$@")
  shot=$(e2e_screenshot "$window" "$name")
  for channel in 0 1 2; do
    left="" right=""
    read -r left right < <(e2e_row_span "$shot" "${bar_rows[channel]}" 125 563 230,230,230) || true
    # Measured by its right end: near 0 the groove's frame pixel joins the thumb's left one.
    expected=$(( 125 + (2 * wanted[channel] * 411 + 255) / 510 + 27 ))
    [[ -n "$left" ]] && (( right - left + 1 >= 28 && right - expected <= 1 && expected - right <= 1 )) ||
      e2e_fail "$name: thumb of bar $channel at ${left:-?}..${right:-?}, expected to end at $expected (value ${wanted[channel]}); see $shot"
  done
}

# expect_boxes R G B: the three boxes' texts, each selected and copied with the keyboard.
expect_boxes() {
  local i point
  local -a wanted=("$@")
  for i in 0 1 2; do
    point=${boxes[i]}
    e2e_click "$window" "${point%,*}" "${point#*,}"
    e2e_key "$window" ctrl+a ctrl+c
    clipboard_is "${wanted[i]}"
  done
}

# status_is TEXT: the status line, the tools window's last line, says TEXT; its message is
# selected and copied.
status_is() {
  local height
  height=$(e2e_client_size "$tools" | cut -dx -f2)
  e2e_click "$tools" 40 $(( height - 30 ))
  e2e_key "$tools" ctrl+a ctrl+c
  clipboard_is "$1"
}

# ---- Picking from the screen. The pattern's pixel (x, y) is red 4x, green 4y and blue 255
# where x + y is even, else 0. The picker starts at the pointer and shows the loupe 24 pixels
# below and right of it; each of its 15 x 15 cells is 9 pixels wide.
picker_shown() { e2e_find_window '^$' && [[ $(e2e_client_size "$E2E_WINDOW") == 1280x1024 ]]; }
# expect_loupe NAME X Y R,G,B: the loupe for the pointer at X,Y shows R,G,B in its centre cell.
expect_loupe() {
  local name=$1 x=$(( $2 + 24 + 7 * 9 + 4 )) y=$(( $3 + 24 + 7 * 9 + 4 )) colour=$4 tries=20 shot
  until shot=$(e2e_root_screenshot "$name") && e2e_colour_near "$(e2e_pixel "$shot" "$x" "$y")" "$colour"; do
    (( tries-- > 0 )) || e2e_fail "$name: the loupe's centre is $(e2e_pixel "$shot" "$x" "$y"), not $colour; see $shot"
    sleep 0.25
  done
}
pointer_at() { [[ $(xdotool getmouselocation --shell | grep -E '^[XY]=' | tr '\n' ' ') == "X=$1 Y=$2 " ]]; }

# A pick with no radio button checked, as at every start: nothing previews the colour, but the
# bars go to it and the copy key hands it on.
e2e_key "$window" ctrl+shift+t
e2e_poll 10 e2e_find_window '^Tintora Tools$' || e2e_fail "no tools window"
tools=$E2E_WINDOW
e2e_pointer_to $(( peer_x + 20 )) $(( peer_y + 30 ))
e2e_key "$tools" alt+s
e2e_poll 10 picker_shown || e2e_fail "no picker over the screen"
expect_loupe exchange-loupe-nowhere $(( peer_x + 20 )) $(( peer_y + 30 )) 80,120,255
xdotool key Return
e2e_poll 10 sh -c '! xdotool search --all --onlyvisible --pid "$1" --name "^\$" >/dev/null' _ "$E2E_APP_PID" || e2e_fail "the picker stayed open"
e2e_expect_pixels "$window" exchange-picked-nowhere "238,209,99" 0 "${top_panel[@]}" "${bottom_panel[@]}"
expect_bars exchange-picked-nowhere 80 120 255
status_is 'Picked #5078FF; check Form or Rectangle to see it on the window'
e2e_key "$window" ctrl+shift+c
clipboard_is '#5078FF'
echo "pick with nothing checked: passed"

# ---- Paste: "F&orm" takes the colour into the bars, boxes and panels.
e2e_key "$window" alt+o
clipboard '#7F44D4'
e2e_key "$window" ctrl+shift+v
e2e_expect_pixels "$window" exchange-pasted-form "127,68,212" 0 "${top_panel[@]}" "${bottom_panel[@]}"
expect_bars exchange-pasted-form 127 68 212
expect_boxes 127 068 212
e2e_click "$window" "${add_to_list[@]}"

# "&Rectangle": the rectangle and the bottom panel follow, the top panel keeps its colour.
e2e_key "$window" alt+r
clipboard 'rgb(5, 200, 100)'
e2e_key "$window" ctrl+shift+v
e2e_expect_pixels "$window" exchange-pasted-rectangle "5,200,100" 0 "${rectangle[@]}" "${bottom_panel[@]}"
e2e_expect_pixels "$window" exchange-pasted-rectangle "127,68,212" 0 "${top_panel[@]}"
expect_bars exchange-pasted-rectangle 5 200 100
expect_boxes 005 200 100
e2e_click "$window" "${add_to_list[@]}"

# ---- Copy: both the text and the colour type go to the clipboard.
e2e_key "$window" alt+o
clipboard '1,2,3'
e2e_key "$window" ctrl+shift+v
e2e_expect_pixels "$window" exchange-copy "1,2,3" 0 "${top_panel[@]}"
e2e_key "$window" ctrl+shift+c
clipboard_is '#010203'
targets=$(xclip -o -selection clipboard -t TARGETS)
grep -qx 'application/x-color' <<<"$targets" || e2e_fail "no application/x-color among: $targets"
# The colour type is four 16-bit channels: red, green, blue, alpha.
colour_bytes=$(xclip -o -selection clipboard -t application/x-color | od -An -tx2 -v | tr -s ' \n' ' ')
[[ $colour_bytes == " 0101 0202 0303 ffff " ]] || e2e_fail "application/x-color holds$colour_bytes"
echo "copy and paste: passed"

# ---- Text that is no colour: nothing moves, and the tools window says why.
clipboard 'teal-ish'
e2e_key "$window" ctrl+shift+v
e2e_expect_pixels "$window" exchange-no-colour "1,2,3" 0 "${top_panel[@]}" "${bottom_panel[@]}"
expect_bars exchange-no-colour 1 2 3
e2e_screenshot "$tools" exchange-no-colour-tools >/dev/null
status_is 'Nothing taken from the clipboard: "teal-ish" is not a colour: use #RRGGBB, #RGB, rgb(r, g, b) or r,g,b'
echo "no colour: passed"

# ---- Drag: the title on the top panel is pressed and dragged onto the other program, which
# is told the colour in both types.
drag() {
  local from_x=$1 from_y=$2 to_x=$3 to_y=$4 step
  e2e_pointer_to "$from_x" "$from_y"
  xdotool mousedown 1
  for step in 1 2 3 4 5 6 7 8 9 10 11 12; do
    xdotool mousemove --sync $(( from_x + (to_x - from_x) * step / 12 )) $(( from_y + (to_y - from_y) * step / 12 ))
    sleep 0.05
  done
  sleep 0.3
  xdotool mouseup 1
}
xdotool windowactivate --sync "$window"
drag 200 60 $(( peer_x + 150 )) $(( peer_y + 60 ))
e2e_poll 10 grep -qx end "$E2E_DIR/peer.log" || e2e_fail "the other program took no drop: $(cat "$E2E_DIR/peer.log")"
grep -qx 'application/x-color 0101 0202 0303 ffff' "$E2E_DIR/peer.log" || e2e_fail "no colour type in the drop: $(cat "$E2E_DIR/peer.log")"
grep -qx "text/plain $(printf '#010203' | od -An -tx1 | tr -d ' \n')" "$E2E_DIR/peer.log" \
  || e2e_fail "no #010203 text in the drop: $(cat "$E2E_DIR/peer.log")"

# The other program drags plain text onto the picture area: "F&orm" is checked, so the
# panels, bars and boxes take it.
xdotool windowactivate --sync "$peer"
drag $(( peer_x + 150 )) $(( peer_y + 60 )) 300 350
e2e_expect_pixels "$window" exchange-dropped "51,102,204" 0 "${top_panel[@]}" "${bottom_panel[@]}"
expect_bars exchange-dropped 51 102 204
echo "drag and drop: passed"

# ---- Picking from the screen, now with "F&orm" checked.
start_x=$(( peer_x + 20 )) start_y=$(( peer_y + 30 ))
target_x=$(( start_x + 3 )) target_y=$(( start_y + 2 ))
e2e_pointer_to "$start_x" "$start_y"
e2e_key "$tools" alt+s
e2e_poll 10 picker_shown || e2e_fail "no picker over the screen"
expect_loupe exchange-loupe-start "$start_x" "$start_y" 80,120,255
xdotool key --delay 30 Right Right Right Down Down
e2e_poll 5 pointer_at "$target_x" "$target_y" || e2e_fail "the arrows did not take the pointer along: $(xdotool getmouselocation)"
expect_loupe exchange-loupe-moved "$target_x" "$target_y" 92,128,0
xdotool key Return
e2e_expect_pixels "$window" exchange-picked "92,128,0" 0 "${top_panel[@]}" "${bottom_panel[@]}"

# Escape leaves the colour as it is.
e2e_key "$tools" alt+s
e2e_poll 10 picker_shown || e2e_fail "no picker over the screen"
xdotool key Left Left Escape
e2e_poll 10 sh -c '! xdotool search --all --onlyvisible --pid "$1" --name "^\$" >/dev/null' _ "$E2E_APP_PID" || e2e_fail "Escape left the picker open"
e2e_expect_pixels "$window" exchange-pick-cancelled "92,128,0" 0 "${top_panel[@]}"

# 3 x 3 around pixel (23, 32): four even neighbours give blue 4 x 255 / 9 = 113.
e2e_key "$tools" alt+m Down
e2e_pointer_to "$target_x" "$target_y"
e2e_key "$tools" alt+s
e2e_poll 10 picker_shown || e2e_fail "no picker over the screen"
expect_loupe exchange-loupe-averaged "$target_x" "$target_y" 92,128,0
xdotool key Return
e2e_expect_pixels "$window" exchange-picked-averaged "92,128,113" 0 "${top_panel[@]}" "${bottom_panel[@]}"
echo "pick from the screen: passed"

# ---- Picking from the picture: a picture of the picture area's size, its left half
# (200, 30, 40) and its right half from column 258 on (20, 90, 210), opened with "&Graphic".
/usr/bin/convert -size 258x226 xc:'rgb(200,30,40)' -size 258x226 xc:'rgb(20,90,210)' +append "BMP3:$E2E_DIR/halves.bmp"
# The dialog: a window of the program that is neither the main window nor the tools window.
picture_dialog() {
  dialog=$(xdotool search --all --onlyvisible --pid "$E2E_APP_PID" --name "" | grep -vx -e "$window" -e "$tools" | tail -n 1)
  [[ -n "$dialog" ]]
}
e2e_key "$window" alt+g
e2e_poll 10 picture_dialog || e2e_fail "no open-picture dialog"
xdotool type --delay 10 "$E2E_DIR/halves.bmp"
e2e_key "$dialog" Return
e2e_poll 10 e2e_window_gone "$dialog" || e2e_fail "the dialog did not take the picture"
# "&Rectangle" is checked now. The picker lies over the picture area, at (100, 266) in the
# window; a click on column 257 averages two columns of the left half and one of the right.
e2e_key "$tools" alt+p
e2e_poll 10 e2e_find_window '^$' || e2e_fail "no picker over the picture"
e2e_pointer_to $(( 100 + 257 )) $(( 266 + 100 ))
# The area is too low for the loupe above or below the point, so it lies whole at the top,
# right of the point: its centre cell shows the left half, the caption below the cells the
# average that a click takes.
loupe_on_picture() {
  shot=$(e2e_root_screenshot exchange-picture-picker)
  e2e_colour_near "$(e2e_pixel "$shot" $(( 100 + 257 + 24 + 7 * 9 + 4 )) $(( 266 + 7 * 9 + 4 )))" 200,30,40 &&
    e2e_colour_near "$(e2e_pixel "$shot" $(( 100 + 257 + 24 + 4 )) $(( 266 + 15 * 9 + 4 )))" 140,50,97
}
e2e_poll 5 loupe_on_picture || e2e_fail "the loupe is not whole on the picture; see $shot"
xdotool click 1
e2e_expect_pixels "$window" exchange-picked-picture "140,50,97" 0 "${rectangle[@]}" "${bottom_panel[@]}"
e2e_key "$window" ctrl+shift+c
clipboard_is '#8C3261'
echo "pick from the picture: passed"

# ---- A harmony by keys alone: its page (the focus goes to its first swatch), the swatch
# copied, then taken; "&Rectangle" previews it.
e2e_key "$tools" alt+n
e2e_key "$tools" ctrl+c
complement=$(xclip -o -selection clipboard)
[[ $complement =~ ^#[0-9A-F]{6}$ && $complement != '#8C3261' ]] || e2e_fail "the swatch copied \"$complement\""
e2e_key "$tools" space
status_is "Took $complement from the harmonies"
e2e_expect_pixels "$window" exchange-harmony "$(printf '%d,%d,%d' "0x${complement:1:2}" "0x${complement:3:2}" "0x${complement:5:2}")" 0 \
  "${rectangle[@]}" "${bottom_panel[@]}"
e2e_key "$window" ctrl+shift+c
clipboard_is "$complement"
echo "harmonies: passed"

# ---- Palettes: the stored colours exported as a GIMP palette and imported again, each
# through the file dialog with the keyboard.
palette_dialog() {
  e2e_key "$tools" "$1"
  e2e_poll 10 e2e_find_window "^$2\$" || e2e_fail "no $2 dialog"
  local dialog=$E2E_WINDOW
  e2e_screenshot "$dialog" "exchange-$3" >/dev/null
  e2e_key "$dialog" ctrl+a
  xdotool type --delay 10 "$E2E_DIR/exported.gpl"
  e2e_key "$dialog" Return
  e2e_poll 10 e2e_window_gone "$dialog" || e2e_fail "the $2 dialog did not close"
}
palette_dialog alt+e 'Export Palette' export-dialog
status_is 'Exported 3 colours to exported.gpl'
e2e_expect_bytes "$E2E_DIR/exported.gpl" 'GIMP Palette\nName: Tintora\nColumns: 0\n#\n%s\tDARK RED\n%s\n%s\n' \
  ' 10  20  30' '127  68 212' '  5 200 100'
palette_dialog alt+i 'Import Palette' import-dialog
e2e_screenshot "$tools" exchange-imported >/dev/null
status_is 'Imported 3 colours from exported.gpl'

e2e_key "$window" Escape
e2e_wait_exit 10
(( E2E_APP_STATUS == 0 )) || e2e_fail "exit status $E2E_APP_STATUS"
e2e_expect_bytes "$E2E_DIR/app/Huevane.mxj" '%s\r\n' '010020030 DARK RED' '127068212 ' '005200100 ' \
  '010020030 DARK RED' '127068212 ' '005200100 '
e2e_expect_bytes "$E2E_DIR/app/labels.pxj" 'DARK RED\r\n'
# The dialogs keep no history of ours: nothing stays in the home folder but the window
# manager's cache.
leftovers=$(find "$E2E_DIR/home" -mindepth 1 -not -path '*/.cache*')
[[ -z "$leftovers" ]] || e2e_fail "settings left in the home folder: $leftovers"
echo "palettes: passed"

# ---- An import is kept like "&Add to List": killed right after it, the program loses none of
# the colours at its next start.
cp "$E2E_DIR/app/Huevane.mxj" "$E2E_DIR/before-kill"
e2e_start_app_with
window=$E2E_WINDOW
e2e_key "$window" ctrl+shift+t
e2e_poll 10 e2e_find_window '^Tintora Tools$' || e2e_fail "no tools window"
tools=$E2E_WINDOW
palette_dialog alt+i 'Import Palette' import-before-kill
status_is 'Imported 3 colours from exported.gpl'
kill -KILL "$E2E_APP_PID"
e2e_wait_exit 5
(( E2E_APP_STATUS == 137 )) || e2e_fail "not killed: status $E2E_APP_STATUS"
cmp -s "$E2E_DIR/app/Huevane.mxj" "$E2E_DIR/before-kill" || e2e_fail "the kill wrote the colours file"
e2e_start_app_with
e2e_key "$E2E_WINDOW" Escape
e2e_wait_exit 10
(( E2E_APP_STATUS == 0 )) || e2e_fail "after the kill: exit status $E2E_APP_STATUS"
e2e_expect_bytes "$E2E_DIR/app/Huevane.mxj" '%s\r\n' '010020030 DARK RED' '127068212 ' '005200100 ' \
  '010020030 DARK RED' '127068212 ' '005200100 ' '010020030 DARK RED' '127068212 ' '005200100 '
echo "import, then kill -9: passed"
