#!/usr/bin/env bash
# The lists survive what a close does not see: kill -9 after adding, deleting and clearing
# (the next start shows exactly the lists of the killed run, and its close leaves them in the
# files), a journal whose last record was cut short, two instances on the same lists, and a
# termination request in the middle of work. Where nothing may change, the old bytes are
# checked.
source "$E2E_LIB"
e2e_setup "$1"
app=$E2E_DIR/app
colours='000000001 A\r\n000000002 B\r\n'
labels='ONE\r\nTWO\r\nTHREE\r\n'

start_with_lists() {
  # shellcheck disable=SC2059
  printf "$colours" >"$app/Huevane.mxj"
  # shellcheck disable=SC2059
  printf "$labels" >"$app/labels.pxj"
  start_main
}

# The main window straight away: no error box may come first.
start_main() {
  e2e_start_app
  e2e_poll 10 e2e_find_window "$E2E_ERROR_TITLE|$E2E_MAIN_TITLE" || e2e_fail "no window"
  [[ $(e2e_window_name "$E2E_WINDOW") != Tintora ]] || e2e_fail "an error box at start"
  window=$E2E_WINDOW
}

type_label() {
  e2e_click "$window" 500 238
  e2e_key "$window" ctrl+a "$@"
  xdotool click --repeat 2 --delay 80 1
}

clear_list() {
  e2e_key "$window" alt+d
  e2e_poll 10 e2e_find_other_window "$window" || e2e_fail "no confirmation box"
  e2e_key "$E2E_OTHER" Return
  e2e_poll 10 e2e_window_gone "$E2E_OTHER" || e2e_fail "the confirmation box stayed"
  e2e_poll 10 e2e_find_other_window "$window" || e2e_fail "no information box"
  e2e_key "$E2E_OTHER" Return
  e2e_poll 10 e2e_window_gone "$E2E_OTHER" || e2e_fail "the information box stayed"
}

kill_hard() {
  kill -KILL "$E2E_APP_PID"
  e2e_wait_exit 5
  (( E2E_APP_STATUS == 137 )) || e2e_fail "not killed: status $E2E_APP_STATUS"
}

expect_journal_of() {
  [[ $(e2e_journals) == "tintora-$1.journal" ]] || e2e_fail "journals: $(e2e_journals | tr '\n' ' ') (expected the one of $1)"
}

# ---- kill -9 after adding and deleting entries and labels
start_with_lists
e2e_add_colour "$window" 3 0 1
e2e_pick_item "$window" showme 0 3
e2e_key "$window" Delete
type_label n e w
e2e_pick_item "$window" listcols 1 4
e2e_key "$window" Delete
expect_journal_of "$E2E_APP_PID"
e2e_show_list "$window" showme journal-before-kill
e2e_screenshot "$window" journal-before-kill-window >/dev/null
kill_hard
# The kill wrote nothing to the lists.
e2e_expect_bytes "$app/Huevane.mxj" "$colours"
e2e_expect_bytes "$app/labels.pxj" "$labels"

start_main
# Recovered and saved at once, as the window shows them.
e2e_expect_bytes "$app/Huevane.mxj" '000000002 B\r\n003000001 \r\n'
e2e_expect_bytes "$app/labels.pxj" 'ONE\r\nTHREE\r\nNEW\r\n'
expect_journal_of "$E2E_APP_PID"
e2e_show_list "$window" showme journal-recovered-colours
e2e_show_list "$window" listcols journal-recovered-labels
e2e_key "$window" Escape
e2e_wait_exit 10
(( E2E_APP_STATUS == 0 )) || e2e_fail "exit status $E2E_APP_STATUS"
e2e_expect_bytes "$app/Huevane.mxj" '000000002 B\r\n003000001 \r\n'
e2e_expect_bytes "$app/labels.pxj" 'ONE\r\nTHREE\r\nNEW\r\n'
[[ -z $(e2e_journals) ]] || e2e_fail "a journal stayed after a clean close"

# ---- kill -9 after clearing and adding again
start_with_lists
e2e_add_colour "$window" 0 2 0
clear_list
e2e_add_colour "$window" 0 0 4
kill_hard
e2e_expect_bytes "$app/Huevane.mxj" "$colours"
start_main
e2e_expect_bytes "$app/Huevane.mxj" '000000004 \r\n'
e2e_expect_bytes "$app/labels.pxj" "$labels"
e2e_show_list "$window" showme journal-recovered-clear
e2e_key "$window" Escape
e2e_wait_exit 10
e2e_expect_bytes "$app/Huevane.mxj" '000000004 \r\n'
[[ -z $(e2e_journals) ]] || e2e_fail "a journal stayed after a clean close"

# ---- a torn last record: the change it held is lost, all before it come back
start_with_lists
e2e_add_colour "$window" 1 0 0
e2e_add_colour "$window" 2 0 0
journal=$app/tintora-$E2E_APP_PID.journal
kill_hard
truncate -s -3 "$journal"
start_main
e2e_expect_bytes "$app/Huevane.mxj" "$colours"'001000000 \r\n'
e2e_expect_bytes "$app/labels.pxj" "$labels"
e2e_key "$window" Escape
e2e_wait_exit 10
e2e_expect_bytes "$app/Huevane.mxj" "$colours"'001000000 \r\n'
[[ -z $(e2e_journals) ]] || e2e_fail "a journal stayed after a clean close"

# ---- two instances: each adds a colour of its own, the first closes first
start_with_lists
first_pid=$E2E_APP_PID first=$window
# Whichever instance a failure leaves running is ended with the test.
trap 'kill "$first_pid" 2>/dev/null || true; e2e_cleanup' EXIT
start_main
second_pid=$E2E_APP_PID second=$window
[[ $(e2e_journals | wc -l) == 2 ]] || e2e_fail "not one journal for each instance: $(e2e_journals | tr '\n' ' ')"
E2E_APP_PID=$first_pid
e2e_add_colour "$first" 5 0 0
E2E_APP_PID=$second_pid
e2e_add_colour "$second" 0 0 5
e2e_screenshot "$second" journal-second-instance >/dev/null
E2E_APP_PID=$first_pid
e2e_key "$first" Escape
e2e_wait_exit 10
e2e_expect_bytes "$app/Huevane.mxj" "$colours"'005000000 \r\n'
E2E_APP_PID=$second_pid
e2e_key "$second" Escape
e2e_wait_exit 10
(( E2E_APP_STATUS == 0 )) || e2e_fail "exit status $E2E_APP_STATUS"
e2e_expect_bytes "$app/Huevane.mxj" "$colours"'005000000 \r\n000000005 \r\n'
e2e_expect_bytes "$app/labels.pxj" "$labels"
[[ -z $(e2e_journals) ]] || e2e_fail "a journal stayed after both closed"

# ---- a termination request while the stored colours are dropped down, after some work
start_with_lists
e2e_add_colour "$window" 0 3 0
type_label x
e2e_click "$window" 327 238
e2e_poll 5 e2e_find_other_window "$window" || e2e_fail "showme did not drop down"
kill -TERM "$E2E_APP_PID"
e2e_wait_exit 10
(( E2E_APP_STATUS == 0 )) || e2e_fail "SIGTERM: exit status $E2E_APP_STATUS"
e2e_expect_bytes "$app/Huevane.mxj" "$colours"'000003000 \r\n'
e2e_expect_bytes "$app/labels.pxj" "$labels"'X\r\n'
[[ -z $(e2e_journals) ]] || e2e_fail "a journal stayed after SIGTERM"
echo "journal: passed"
