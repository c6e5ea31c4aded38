#!/usr/bin/env bash
# The list files when the machine misbehaves, through the real program:
# - a file-size limit at close (and a full disk, where this test may mount a small file
#   system): the error box names the colours file, the old colours file keeps its bytes, the
#   labels are still saved, and the program ends by itself with status 0; the journal keeps
#   the colour that could not be saved, and the next start brings it into the file;
# - a read-only folder with writable list files: they are saved in place, with no error;
# - a FIFO in the labels file's place: the error box names it, the window still starts, and
#   the FIFO is left as it was;
# - SIGPIPE and SIGXFSZ do not end the program;
# - a termination request during start-up ends the program normally, the lists intact.
source "$E2E_LIB"
source "$(dirname "$E2E_LIB")/list_faults.lib.sh"
e2e_setup "$1"
app=$E2E_DIR/app

# About 9000 bytes of entries, more than the limits below let through.
write_many_entries() {
  local i
  for (( i = 0; i < 450; i++ )); do printf '%09d OLD\r\n' "$i"; done >"$1"
}

# start_with PREFIX...: starts the program in $app under the given command prefix and waits
# for the main window.
start_with() {
  e2e_launch --in "$app" --program "$app/tintora" --as "$@" --
  e2e_poll 20 e2e_find_window "$E2E_MAIN_TITLE" || e2e_fail "$*: no main window"
}

# close_into_failed_save NAME: adds the colour 001002003, closes with the X button and expects the
# error box for the colours file; answers it and waits for the end.
close_into_failed_save() {
  local main=$E2E_WINDOW
  e2e_add_colour "$main" 1 2 3
  e2e_key "$main" alt+x
  e2e_poll 10 e2e_find_window "$E2E_ERROR_TITLE" || e2e_fail "$1: no error box at close"
  e2e_screenshot "$E2E_WINDOW" "list-faults-$1" >/dev/null
  e2e_key "$E2E_WINDOW" Return
  e2e_wait_exit 10
  (( E2E_APP_STATUS == 0 )) || e2e_fail "$1: exit status $E2E_APP_STATUS"
}

expect_old_colours_and_new_labels() {
  cmp -s "$app/Huevane.mxj" "$E2E_DIR/old-colours" || e2e_fail "$1: the colours file changed"
  e2e_expect_bytes "$app/labels.pxj" 'FIRST\r\nSECOND\r\n'
  [[ -z $(find "$app" -name '*.save-*') ]] || e2e_fail "$1: a temporary file was left behind"
}

# expect_unsaved_colour_kept NAME PID: the run's journal stays, since the colour it added is
# in no file yet.
expect_unsaved_colour_kept() {
  [[ -s "$app/tintora-$2.journal" ]] || e2e_fail "$1: the journal of the failed save is gone: $(ls "$app")"
}

# File-size limit: the colours file is larger than the limit, the labels file is not.
write_many_entries "$app/Huevane.mxj"
cp "$app/Huevane.mxj" "$E2E_DIR/old-colours"
printf 'FIRST\nSECOND' >"$app/labels.pxj"
start_with prlimit --fsize=4096
limited_pid=$E2E_APP_PID
close_into_failed_save file-size-limit
expect_old_colours_and_new_labels file-size-limit
expect_unsaved_colour_kept file-size-limit "$limited_pid"
# Without the limit, the next run brings the colour in: the old entries, then the new one.
start_with
e2e_key "$E2E_WINDOW" alt+x
e2e_wait_exit 10
(( E2E_APP_STATUS == 0 )) || e2e_fail "after the file-size limit: exit status $E2E_APP_STATUS"
cat "$E2E_DIR/old-colours" - <<<$'001002003 \r' >"$E2E_DIR/recovered-colours"
cmp -s "$app/Huevane.mxj" "$E2E_DIR/recovered-colours" || e2e_fail "after the file-size limit: not the old colours and the new one"
[[ -z $(e2e_journals) ]] || e2e_fail "after the file-size limit: a journal stayed: $(e2e_journals)"

# Full disk: the program and its lists on a small file system, filled up to the last page.
if lf_mount_small_disk "$E2E_DIR/disk" tintora-e2e; then
  trap 'umount -l "$E2E_DIR/disk" 2>/dev/null; e2e_cleanup' EXIT
  app_on_disk=$E2E_DIR/disk
  cp "$app/tintora" "$E2E_DIR/old-colours" "$app_on_disk/"
  app_saved=$app
  app=$app_on_disk
  mv "$app/old-colours" "$app/Huevane.mxj"
  printf 'FIRST\nSECOND' >"$app/labels.pxj"
  # Room for the labels and the run's journal only.
  lf_fill_disk "$app" 8192
  start_with
  full_pid=$E2E_APP_PID
  close_into_failed_save disk-full
  expect_old_colours_and_new_labels disk-full
  expect_unsaved_colour_kept disk-full "$full_pid"
  app=$app_saved
  umount -l "$E2E_DIR/disk"
  trap e2e_cleanup EXIT
else
  echo "disk full: skipped (no small file system can be mounted here)"
fi

# A folder that takes no new file, with list files the user may write (as a user without
# the superuser's rights): no error box, and the lists are rewritten where they stand.
write_many_entries "$app/Huevane.mxj"
cp "$app/Huevane.mxj" "$E2E_DIR/old-colours"
printf 'FIRST\nSECOND' >"$app/labels.pxj"
lf_read_only_folder "$app"
start_with "${LF_AS_USER[@]}"
e2e_key "$E2E_WINDOW" alt+x
# An error box at close would keep the program waiting for its answer.
ended_or_asking() { ! kill -0 "$E2E_APP_PID" 2>/dev/null || e2e_find_window "$E2E_ERROR_TITLE"; }
e2e_poll 10 ended_or_asking
kill -0 "$E2E_APP_PID" 2>/dev/null && e2e_fail "read-only folder: an error box at close"
e2e_wait_exit 10
chmod 755 "$app"
(( E2E_APP_STATUS == 0 )) || e2e_fail "read-only folder: exit status $E2E_APP_STATUS"
expect_old_colours_and_new_labels read-only-folder

# A FIFO for the labels: refused at once, the window starts with the built-in labels.
write_many_entries "$app/Huevane.mxj"
rm -f "$app/labels.pxj"
mkfifo "$app/labels.pxj"
e2e_launch
e2e_poll 10 e2e_find_window "$E2E_ERROR_TITLE" || e2e_fail "fifo: no error box (start-up hangs?)"
e2e_screenshot "$E2E_WINDOW" list-faults-fifo >/dev/null
e2e_key "$E2E_WINDOW" Return
e2e_poll 10 e2e_find_window "$E2E_MAIN_TITLE" || e2e_fail "fifo: no main window"
e2e_key "$E2E_WINDOW" Escape
e2e_wait_exit 10
(( E2E_APP_STATUS == 0 )) || e2e_fail "fifo: exit status $E2E_APP_STATUS"
[[ -p "$app/labels.pxj" ]] || e2e_fail "fifo: the labels FIFO was replaced"
rm -f "$app/labels.pxj"

# A broken pipe or a file-size signal is no reason to die: the program stays and still
# closes normally afterwards.
write_many_entries "$app/Huevane.mxj"
printf 'FIRST\r\nSECOND\r\n' >"$app/labels.pxj"
start_with
kill -PIPE "$E2E_APP_PID"
kill -XFSZ "$E2E_APP_PID"
# Had either killed it, the status would say so (141, 153) whatever the termination request.
kill -TERM "$E2E_APP_PID"
e2e_wait_exit 10
(( E2E_APP_STATUS == 0 )) || e2e_fail "SIGPIPE, SIGXFSZ: exit status $E2E_APP_STATUS"
e2e_expect_bytes "$app/labels.pxj" 'FIRST\r\nSECOND\r\n'

# A termination request as soon as the program listens for it, which is before its window
# is shown: a long colours list keeps the start-up busy.
for (( i = 0; i < 200000; i++ )); do printf '%09d\r\n' "$i"; done >"$app/Huevane.mxj"
cp "$app/Huevane.mxj" "$E2E_DIR/old-colours"
printf 'FIRST\r\nSECOND\r\n' >"$app/labels.pxj"
e2e_launch
# (Until it has become the program, the launching shell's child still holds the shell's own
# handler for the signal; only the program's counts.)
caught_term() {
  [[ $(cat "/proc/$E2E_APP_PID/comm") == tintora ]] &&
    (( 0x$(awk '/^SigCgt:/ {print $2}' "/proc/$E2E_APP_PID/status") & 0x4000 ))
}
e2e_poll 20 caught_term || e2e_fail "start-up: the program never listened for SIGTERM"
kill -TERM "$E2E_APP_PID"
e2e_wait_exit 20
(( E2E_APP_STATUS == 0 )) || e2e_fail "start-up SIGTERM: exit status $E2E_APP_STATUS"
cmp -s "$app/Huevane.mxj" "$E2E_DIR/old-colours" || e2e_fail "start-up SIGTERM: the colours file changed"
e2e_expect_bytes "$app/labels.pxj" 'FIRST\r\nSECOND\r\n'
echo "list faults: passed"
