#!/usr/bin/env bash
# Regenerates docs/tintora.png, the README's picture of the window: a stored colour recalled
# with "Form" checked (so it colours the whole face), the help scrolling and the random colour
# engine running. Runs the built program (default build/app/tintora) under Xvfb and openbox,
# as the end-to-end tests do; needs the packages of `tools/setup.sh --tests`.
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(realpath "${1:-build/app/tintora}")
E2E_LIB=tests/e2e/lib.sh
source "$E2E_LIB"
e2e_setup "$program"
printf '127068212 DARK RED\r\n' >"$E2E_DIR/app/Huevane.mxj"
printf '%s\r\n' "${E2E_BUILT_IN_LABELS[@]}" >"$E2E_DIR/app/labels.pxj"
e2e_start_app
e2e_poll 10 e2e_find_window "^Tintora 5000 MilliSeconds Interval$" || e2e_fail "no main window"
window=$E2E_WINDOW

e2e_key "$window" alt+o
# The stored colours' drop-down list, and its one entry.
e2e_click "$window" 329 238
e2e_poll 5 e2e_find_other_window "$window" || e2e_fail "the stored colours did not drop down"
read -r list_x list_y < <(e2e_origin "$E2E_OTHER")
xdotool mousemove --sync $(( list_x + 40 )) $(( list_y + 8 )) click 1
e2e_key "$window" alt+h
sleep 3 # the help scrolls up into view
e2e_key "$window" alt+p
sleep 0.5 # well before the engine's first change, 5 seconds on
xdotool mousemove 0 0
import -window "$window" docs/tintora.png
e2e_key "$window" Escape
e2e_wait_exit 10
echo "wrote docs/tintora.png"
