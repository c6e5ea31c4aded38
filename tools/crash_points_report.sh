#!/usr/bin/env bash
# Prints the crash-point table of a build of the program: for each scenario, each system call
# of its close and of the recovery at the next start, cut by a kill or failed once, what the
# lists were after a normal start and close ("right" or what is wrong). The end-to-end test
# test_crash_points runs the same steps and wants every row right.
#   bash tools/crash_points_report.sh PROGRAM
# Needs Xvfb, openbox, xdotool and strace, as the end-to-end tests do; CP_JOBS sessions run
# at once (10 unless set, at most one a core).
E2E_LIB=$(cd "$(dirname "$0")/.." && pwd)/tests/e2e/lib.sh
source "$E2E_LIB"
source "$(dirname "$E2E_LIB")/crash_points.lib.sh"
set +e +o pipefail
cp_table "$1"
