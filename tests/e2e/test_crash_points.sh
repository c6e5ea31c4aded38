#!/usr/bin/env bash
# A crash at any instant of a close or of the recovery after one, and a call that fails once,
# leave the lists exactly as the session left them once the program has started and closed
# again: every row of the crash-point table is right (crash_points.lib.sh tells how).
source "$E2E_LIB"
source "$(dirname "$E2E_LIB")/crash_points.lib.sh"
command -v strace >/dev/null || e2e_skip "no strace"
strace -qq -o /dev/null true 2>/dev/null || e2e_skip "strace cannot trace here"
table=$(cp_table "$1")
echo "$table"
rows=$(grep -c '' <<<"$table")
wrong=$(grep -vc '| right$' <<<"$table" || true)
# Each scenario's close and recovery makes some dozens of calls; a table much shorter than
# that traced nothing.
(( rows >= 200 )) || e2e_fail "only $rows cut points"
(( wrong == 0 )) || e2e_fail "$wrong of $rows cut points leave the lists wrong"
echo "crash points: passed ($rows)"
