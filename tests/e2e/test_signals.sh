#!/usr/bin/env bash
# A termination request closes the window as the close box does: the program ends by itself,
# with status 0, and writes both lists (the labels file, read with a line feed alone and no
# final line end, comes back with carriage return and line feed after every line). An open
# confirmation box is dismissed first, and its dismissal is no answer: the list stays.
# A request that comes during the start-up error box ends the program as well.
source "$E2E_LIB"
e2e_setup "$1"

colours='127068212 DARK RED\r\n255000000 \r\n'

# Situations the request arrives in; each leaves the program waiting for the user.
idle() { :; }
confirming_clear() {
  e2e_key "$E2E_WINDOW" alt+d
  e2e_poll 10 e2e_find_other_window "$E2E_WINDOW" || e2e_fail "no confirmation box"
  [[ $(e2e_window_name "$E2E_OTHER") == Confirm ]] || e2e_fail "the open window is not the confirmation box"
  e2e_screenshot "$E2E_OTHER" signals-confirmation >/dev/null
}

for situation in idle confirming_clear; do
  for signal in TERM INT HUP; do
    # shellcheck disable=SC2059
    printf "$colours" >"$E2E_DIR/app/Huevane.mxj"
    printf 'FIRST\nSECOND LABEL\r\nlast' >"$E2E_DIR/app/labels.pxj"
    e2e_start_app_with
    "$situation"
    e2e_screenshot "$E2E_WINDOW" "signals-$situation" >/dev/null
    kill "-$signal" "$E2E_APP_PID"
    e2e_wait_exit 5
    (( E2E_APP_STATUS == 0 )) || e2e_fail "$situation, SIG$signal: exit status $E2E_APP_STATUS"
    e2e_expect_bytes "$E2E_DIR/app/labels.pxj" 'FIRST\r\nSECOND LABEL\r\nlast\r\n'
    e2e_expect_bytes "$E2E_DIR/app/Huevane.mxj" "$colours"
  done
done
# During the start-up error box (no colours file yet): the box is dismissed and the program
# ends; the colours file is created empty and the labels file, never read, stays as it was.
for signal in TERM INT HUP; do
  rm -f "$E2E_DIR/app/Huevane.mxj"
  printf 'FIRST\nSECOND LABEL\r\nlast' >"$E2E_DIR/app/labels.pxj"
  e2e_start_app
  e2e_poll 10 e2e_find_window "$E2E_ERROR_TITLE" || e2e_fail "start-up, SIG$signal: no error box"
  kill "-$signal" "$E2E_APP_PID"
  e2e_wait_exit 5
  (( E2E_APP_STATUS == 0 )) || e2e_fail "start-up, SIG$signal: exit status $E2E_APP_STATUS"
  e2e_expect_bytes "$E2E_DIR/app/labels.pxj" 'FIRST\nSECOND LABEL\r\nlast'
  e2e_expect_bytes "$E2E_DIR/app/Huevane.mxj" ''
done
echo "signals: passed"
