#!/usr/bin/env bash
# First run in an empty folder: one error box for the missing colours file, then the window
# with the interval caption at its fixed client size; Escape closes it and both lists are
# written beside the program.
source "$E2E_LIB"
e2e_setup "$1"
e2e_start_app

e2e_poll 10 e2e_find_window "$E2E_ERROR_TITLE" || e2e_fail "no error box"
box=$E2E_WINDOW
e2e_key "$box" Return
e2e_poll 10 e2e_find_window "$E2E_MAIN_TITLE" || e2e_fail "no main window"
[[ $(e2e_window_name "$E2E_WINDOW") == "Tintora 5000 MilliSeconds Interval" ]] || e2e_fail "title: $(e2e_window_name "$E2E_WINDOW")"
size=$(e2e_client_size "$E2E_WINDOW")
[[ "$size" == "721x601" ]] || e2e_fail "client size is $size"

e2e_key "$E2E_WINDOW" Escape
e2e_wait_exit 10
[[ -f "$E2E_DIR/app/Huevane.mxj" && ! -s "$E2E_DIR/app/Huevane.mxj" ]] || e2e_fail "Huevane.mxj not written empty"
[[ $(grep -c $'\r$' "$E2E_DIR/app/labels.pxj") == 15 ]] || e2e_fail "labels.pxj does not hold the 15 labels"
echo "startup: passed"
