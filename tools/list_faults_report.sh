#!/usr/bin/env bash
# Tries a build of the program against a misbehaving machine and hostile list files, and prints
# what happened, one line a case: exit status, error boxes, the list files' bytes afterwards,
# memory and waiting times. Nothing is checked: run it on two builds to compare them.
#   bash tools/list_faults_report.sh PROGRAM [SIZE_OF_THE_LARGE_LIST_IN_MIB]
# Needs Xvfb, openbox and xdotool as the end-to-end tests do; the full disk needs the rights
# to mount a small file system, the read-only folder is tried as user 65534 when run as root.
E2E_LIB=$(cd "$(dirname "$0")/.." && pwd)/tests/e2e/lib.sh
source "$E2E_LIB"
source "$(dirname "$E2E_LIB")/list_faults.lib.sh"
# A report goes on past a case that fails.
set +e +o pipefail
e2e_setup "$1"
trap 'umount -l "$E2E_DIR/disk" 2>/dev/null; e2e_cleanup' EXIT
large_mib=${2:-1024}
home_app=$E2E_DIR/app
app=$home_app
main_title='^Tintora [0-9]+ MilliSeconds Interval$'

report() { printf '%s | %s\n' "$1" "$2"; }

# 600 entries of 15 bytes: a colours file of 9000 bytes.
write_lists() {
  local i
  for (( i = 0; i < 600; i++ )); do printf '%09d OLD\r\n' "$i"; done >"$app/Huevane.mxj"
  cp "$app/Huevane.mxj" "$E2E_DIR/old-colours"
  printf 'FIRST\nSECOND' >"$app/labels.pxj"
  rm -f "$app"/*.journal
}

# start [PREFIX...]: the program in its folder; WINDOW is its main window, empty when none
# came within START_WAIT seconds (10 unless set).
start() {
  (cd "$app" && exec "$@" "$app/tintora" >"$E2E_DIR/app.log" 2>&1) &
  E2E_APP_PID=$!
  WINDOW=""
  BOXES=0
  e2e_poll "${START_WAIT:-10}" e2e_find_window "$main_title" && WINDOW=$E2E_WINDOW
}

# finish SECONDS: waits for the end, answering every error box with Return and counting it
# in BOXES; STATUS is the exit status, or "hung" when the program was still there and had
# to be killed.
finish() {
  local tries=$(( $1 * 20 )) answered=""
  while kill -0 "$E2E_APP_PID" 2>/dev/null; do
    if e2e_find_window '^Tintora$' && [[ " $answered " != *" $E2E_WINDOW "* ]]; then
      answered+=" $E2E_WINDOW"
      BOXES=$(( BOXES + 1 ))
      e2e_key "$E2E_WINDOW" Return
    fi
    if (( tries-- <= 0 )); then
      kill -KILL "$E2E_APP_PID"
      wait "$E2E_APP_PID" 2>/dev/null
      STATUS=hung
      E2E_APP_PID=""
      return
    fi
    sleep 0.05
  done
  STATUS=0
  wait "$E2E_APP_PID" || STATUS=$?
  E2E_APP_PID=""
}

close_window() {
  [[ -n $WINDOW ]] && e2e_key "$WINDOW" alt+x
  finish 15
}

entries() {
  [[ -f $1 ]] || { echo none; return; }
  grep -c '' "$1"
}

colours_state() {
  if [[ ! -f $app/Huevane.mxj ]]; then echo "colours file gone"
  elif cmp -s "$app/Huevane.mxj" "$E2E_DIR/old-colours"; then echo "colours file unchanged ($(stat -c %s "$app/Huevane.mxj") B)"
  else echo "colours file $(stat -c %s "$app/Huevane.mxj") B, $(entries "$app/Huevane.mxj") entries"
  fi
}

labels_state() {
  if [[ $(cat "$app/labels.pxj" 2>/dev/null) == $'FIRST\r\nSECOND\r' ]]; then echo "labels saved"; else echo "labels not saved"; fi
}

journal_state() { compgen -G "$app/*.journal" >/dev/null && echo "journal kept" || echo "no journal"; }

# A colour added, then a close that cannot save it; then a start without the fault.
after_failed_save() {
  local what=$1; shift
  start "$@"
  [[ -n $WINDOW ]] && e2e_add_colour "$WINDOW" 1 2 3
  close_window
  report "$what" "exit $STATUS, $BOXES error box(es), $(colours_state), $(labels_state), $(journal_state)"
}

next_start_entries() {
  start
  close_window
  echo "next start: $(entries "$app/Huevane.mxj") entries ($(grep -c '^001002003 ' "$app/Huevane.mxj") of them the colour added)"
}

# ---- 1. full disk
for free in 0 4096; do
  lf_mount_small_disk "$E2E_DIR/disk" tintora-faults || { report "1 full disk" "not tried: no file system can be mounted"; break; }
  cp "$home_app/tintora" "$E2E_DIR/disk/"
  app=$E2E_DIR/disk
  write_lists
  lf_fill_disk "$app" "$free"
  after_failed_save "1 full disk, $free B free"
  app=$home_app
  umount -l "$E2E_DIR/disk"
done

# ---- 2. file-size limit
write_lists
after_failed_save "2 prlimit --fsize=4096" prlimit --fsize=4096
report "2 prlimit --fsize=4096" "$(next_start_entries)"

# ---- 3. a FIFO or a folder in a list file's place
for kind in fifo folder; do
  write_lists
  rm -f "$app/labels.pxj"
  if [[ $kind == fifo ]]; then mkfifo "$app/labels.pxj"; else mkdir "$app/labels.pxj"; fi
  began=$(date +%s%N)
  (cd "$app" && exec "$app/tintora" >"$E2E_DIR/app.log" 2>&1) &
  E2E_APP_PID=$!
  if e2e_poll 10 e2e_find_window '^Tintora'; then
    shown="a window after $(( ($(date +%s%N) - began) / 1000000 )) ms"
  else
    shown="no window in 10 s"
  fi
  kill -TERM "$E2E_APP_PID"
  BOXES=0
  finish 5
  [[ -p $app/labels.pxj || -d $app/labels.pxj ]] && left="the $kind left alone" || left="the $kind replaced"
  report "3 labels file is a $kind" "$shown, SIGTERM then: exit $STATUS, $left"
  rm -rf "$app/labels.pxj"
done

# ---- 4. a read-only folder with writable list files
write_lists
lf_read_only_folder "$app"
after_failed_save "4 read-only folder" "${LF_AS_USER[@]}"
chmod 755 "$app"

# ---- 5. two instances, each adding a colour of its own
write_lists
start
first_pid=$E2E_APP_PID first=$WINDOW
start
second_pid=$E2E_APP_PID second=$WINDOW
E2E_APP_PID=$first_pid
e2e_add_colour "$first" 5 0 0
E2E_APP_PID=$second_pid
e2e_add_colour "$second" 0 5 0
E2E_APP_PID=$first_pid WINDOW=$first
close_window
E2E_APP_PID=$second_pid WINDOW=$second
close_window
report "5 two instances" "first's colour kept: $(grep -c '^005000000 ' "$app/Huevane.mxj"), second's: $(grep -c '^000005000 ' "$app/Huevane.mxj"), $(entries "$app/Huevane.mxj") entries of 602"

# ---- 6. kill -9 after adding, deleting and clearing
for work in add delete clear; do
  write_lists
  start
  case $work in
    add) e2e_add_colour "$WINDOW" 1 2 3 ;;
    # The first entry picked by the key that steps through the list, then deleted.
    delete) e2e_click "$WINDOW" 150 238; e2e_key "$WINDOW" Down Delete ;;
    clear)
      e2e_key "$WINDOW" alt+d
      for answer in 1 2; do
        e2e_poll 10 e2e_find_other_window "$WINDOW" && e2e_key "$E2E_OTHER" Return
        e2e_poll 10 e2e_window_gone "$E2E_OTHER"
      done
      ;;
  esac
  sleep 0.5
  kill -KILL "$E2E_APP_PID"
  wait "$E2E_APP_PID" 2>/dev/null
  start
  close_window
  case $work in
    add) kept="$(grep -c '^001002003 ' "$app/Huevane.mxj") added entry" ;;
    delete) kept="first entry still there: $(grep -c '^000000000 ' "$app/Huevane.mxj")" ;;
    clear) kept="$(entries "$app/Huevane.mxj") entries" ;;
  esac
  report "6 kill -9 after $work" "next start and close: $kept"
done

# ---- 7. hostile list files
write_lists
yes '000000000 LARGE' | head -c $(( large_mib * 1024 * 1024 )) >"$app/Huevane.mxj"
began=$(date +%s%N)
START_WAIT=120 start
waited=$(( ($(date +%s%N) - began) / 1000000 ))
peak=$(awk '/^VmHWM:/ {print int($2 / 1024)}' "/proc/$E2E_APP_PID/status" 2>/dev/null)
kill -TERM "$E2E_APP_PID" 2>/dev/null
finish 120
report "7 colours file of $large_mib MiB" "window after $waited ms, peak memory ${peak:-?} MiB, SIGTERM: exit $STATUS"

write_lists
{ head -c 100000000 /dev/zero | tr '\0' 'A'; printf '\r\n'; } >"$app/Huevane.mxj"
start
peak_start=$(awk '/^VmHWM:/ {print int($2 / 1024)}' "/proc/$E2E_APP_PID/status" 2>/dev/null)
[[ -n $WINDOW ]] && e2e_click "$WINDOW" 327 238
sleep 5
peak=$(awk '/^VmHWM:/ {print int($2 / 1024)}' "/proc/$E2E_APP_PID/status" 2>/dev/null)
kill -TERM "$E2E_APP_PID" 2>/dev/null
finish 60
report "7 one line of 100 MB" "peak memory ${peak_start:-?} MiB at start, ${peak:-?} MiB with the list open, SIGTERM: exit $STATUS"

write_lists
head -c 1048576 /dev/urandom >"$app/Huevane.mxj"
start
[[ -n $WINDOW ]] && e2e_click "$WINDOW" 327 238 && sleep 1
kill -TERM "$E2E_APP_PID" 2>/dev/null
finish 20
report "7 1 MiB of random bytes" "window: $([[ -n $WINDOW ]] && echo yes || echo no), SIGTERM: exit $STATUS, $BOXES error box(es)"

# ---- 8. signals
for signal in PIPE TERM INT HUP; do
  write_lists
  start
  e2e_add_colour "$WINDOW" 1 2 3
  sleep 0.3
  kill -"$signal" "$E2E_APP_PID"
  sleep 1
  kill -0 "$E2E_APP_PID" 2>/dev/null && alive="still running" || alive="ended"
  [[ $signal == PIPE ]] && kill -TERM "$E2E_APP_PID" 2>/dev/null
  finish 10
  report "8 SIG$signal" "$alive, exit $STATUS, added colour saved: $(grep -c '^001002003 ' "$app/Huevane.mxj")"
done
