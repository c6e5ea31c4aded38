#!/usr/bin/env bash
# Drawings in both metafile formats open through "&Graphic" and, with "F&orm", show stretched
# over the picture area exactly as the player draws them at that size, text stretched with them.
source "$E2E_LIB"
e2e_setup "$1"
render=$(dirname "$1")/../tools/render_picture
e2e_start_first_run
window=$E2E_WINDOW

for drawing in clipart_lo.wmf shapes_ink.emf text_lo.emf rotated_text_lo.wmf; do
  cp "$TINTORA_TEST_DATA/metafiles/corpus/$drawing" "$E2E_DIR/"
  e2e_key "$window" alt+g
  e2e_poll 10 e2e_find_other_window "$window" || e2e_fail "no open-picture dialog"
  dialog=$E2E_OTHER
  xdotool type --delay 10 "$E2E_DIR/$drawing"
  e2e_key "$dialog" Return
  e2e_poll 10 e2e_window_gone "$dialog" || e2e_fail "the dialog did not take $drawing"
  e2e_key "$window" alt+o
  sleep 0.3

  # The picture area (516 x 226 at 100, 266) lies on the white rectangle; compare its inside,
  # clear of the frame round it, with the player's own rendering.
  "$render" "$E2E_DIR/$drawing" 516 226 "$E2E_DIR/expected.png" || e2e_fail "$drawing does not render"
  /usr/bin/convert "$E2E_DIR/expected.png" -crop 500x210+8+8 +repage "$E2E_DIR/wanted.png"
  # A loaded machine may still be painting: the screen is taken again until it matches, for
  # at most 5 seconds.
  tries=20
  while :; do
    shot=$(e2e_screenshot "$window" "metafile-${drawing%.*}")
    /usr/bin/convert "$shot" -crop 500x210+108+274 +repage "$E2E_DIR/shown.png"
    differing=$(/usr/bin/compare -metric AE -fuzz 2% "$E2E_DIR/shown.png" "$E2E_DIR/wanted.png" null: 2>&1 || true)
    (( differing < 50 )) && break
    (( tries-- > 0 )) || e2e_fail "$drawing: $differing pixels differ from the player's rendering"
    sleep 0.25
  done
  inked=$(/usr/bin/convert "$E2E_DIR/wanted.png" -fill black +opaque white -format '%[fx:int(w*h*(1-mean))]' info:)
  (( inked > 2000 )) || e2e_fail "$drawing: the drawing is nearly empty ($inked pixels)"
done

e2e_key "$window" Escape
e2e_wait_exit 10
echo "open metafile: passed"
