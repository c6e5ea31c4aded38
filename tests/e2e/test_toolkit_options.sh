#!/usr/bin/env bash
# The program takes no command-line arguments, and the toolkit's own options do nothing
# either: started with each of them, the window looks exactly as it does without any.
source "$E2E_LIB"
e2e_setup "$1"
e2e_write_lists '010200030 \r\n' 'DARK RED\r\n'

# shot NAME ARGUMENT...: starts the program with the arguments, saves its window as NAME,
# closes it with Escape and checks that it ended normally.
shot() {
  local name=$1; shift
  # The pointer away from the window, so that nothing under it is drawn hovered.
  xdotool mousemove 1 1
  e2e_start_app_with "$@"
  # The window has settled once its caption is final and one key has gone through it.
  e2e_key "$E2E_WINDOW" F1
  e2e_key "$E2E_WINDOW" F1
  sleep 0.5
  SHOT=$(e2e_screenshot "$E2E_WINDOW" "options-$name")
  e2e_key "$E2E_WINDOW" Escape
  e2e_wait_exit 10
  (( E2E_APP_STATUS == 0 )) || e2e_fail "$name: exit status $E2E_APP_STATUS"
}

shot plain
plain=$SHOT
for options in "-reverse" "-style windows" "-platform offscreen" "-geometry 200x100+0+0"; do
  name=${options// /-}
  # shellcheck disable=SC2086
  shot "$name" $options
  differing=$(compare -metric AE "$plain" "$SHOT" null: 2>&1) || true
  [[ $differing == 0 ]] || e2e_fail "with $options the window differs in $differing pixels, see $SHOT"
done
e2e_expect_bytes "$E2E_DIR/app/Huevane.mxj" '010200030 \r\n'
echo "toolkit options: passed"
