#!/usr/bin/env bash
# The program starts with its window titled for the workbench, of the fixed client size,
# and Escape closes it.
source "$E2E_LIB"
e2e_setup "$1"
e2e_start_app

name=$(e2e_window_name "$E2E_WINDOW")
[[ "$name" == Tintora* ]] || e2e_fail "window name is '$name'"
size=$(e2e_client_size "$E2E_WINDOW")
[[ "$size" == "721x601" ]] || e2e_fail "client size is $size"

e2e_key "$E2E_WINDOW" Escape
e2e_wait_exit 10
echo "startup: passed"
