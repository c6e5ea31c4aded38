#!/usr/bin/env bash
# The window on an output of two device pixels to the unit, natively on Wayland: it keeps its
# size in units, its picture has twice the pixels, the bevels of its frame are drawn sharp
# (each unit's pixel a block of 2 x 2 device pixels of one colour, no blending of neighbours)
# while its text uses the finer pixels, and a thumb drag lands where it does at one pixel to
# the unit.
source "$E2E_LIB"
e2e_wayland_setup "$1" 2
e2e_write_lists '' ''
e2e_start_app_with
window=$E2E_WINDOW

[[ $(e2e_client_size "$window") == 721x601 ]] || e2e_fail "the window is $(e2e_client_size "$window") units, not 721x601"
shot=$(e2e_screenshot "$window" wayland-hidpi)
[[ $(identify -format '%wx%h' "$shot") == 1442x1202 ]] || e2e_fail "the picture of the window is $(identify -format '%wx%h' "$shot"), not 1442x1202"

# The frame's left band, left of the buttons: bevels and face only, no text.
/usr/bin/convert "$shot" -crop 80x1202+0+0 +repage -sample 50% "$E2E_DIR/band-sampled.png"
/usr/bin/convert "$shot" -crop 80x1202+0+0 +repage -scale 50% "$E2E_DIR/band-averaged.png"
blurred=$(/usr/bin/compare -metric AE "$E2E_DIR/band-sampled.png" "$E2E_DIR/band-averaged.png" null: 2>&1) || true
[[ $blurred == 0 ]] || e2e_fail "$blurred pixels of the frame are not whole 2 x 2 blocks; see $shot"

# The title is drawn at the device pixels, not at the units and then enlarged: its letters'
# edges fall inside the 2 x 2 blocks.
/usr/bin/convert "$shot" -crop 300x60+190+80 +repage -sample 50% "$E2E_DIR/title-sampled.png"
/usr/bin/convert "$shot" -crop 300x60+190+80 +repage -scale 50% "$E2E_DIR/title-averaged.png"
detail=$(/usr/bin/compare -metric AE "$E2E_DIR/title-sampled.png" "$E2E_DIR/title-averaged.png" null: 2>&1) || true
(( detail > 100 )) || e2e_fail "the title has only $detail pixels of detail finer than a unit; see $shot"

# "F&orm", then the red thumb dragged from 0 to x 400: red 162, as at one pixel to the unit,
# on the top panel (at device pixels twice its units).
e2e_click "$window" 150 529
e2e_drag "$window" 139 400 100
e2e_expect_pixels "$window" wayland-hidpi-drag 162,0,0 0 1000,152 1254,100
e2e_key "$window" Escape
e2e_wait_exit 10
(( E2E_APP_STATUS == 0 )) || e2e_fail "exit status $E2E_APP_STATUS"
echo "HiDPI: passed"
