# The crash-point steps, shared by tests/e2e/test_crash_points.sh and
# tools/crash_points_report.sh. Real sessions of the program (a colour stored; a duplicate
# deleted; the list cleared and a colour added; a label added; two instances on one folder),
# each cut at one system call of its close, or of the recovery at the start after a kill -9:
# strace kills the program just before the call runs, as a power cut would stop it there, or
# fails that one call (EIO; ENOSPC on a write) and lets it go on. Then a normal start and
# close, and both list files are compared byte for byte with the lists the session left;
# nothing of ours may stay beside them.
# Source it after lib.sh; cp_table PROGRAM prints the table.

# The calls that the saves, the journal and the recovery make on the lists' folder.
cp_calls=openat,read,write,writev,fsync,fdatasync,ftruncate,fchmod,rename,renameat,renameat2,unlink,unlinkat,close,flock
cp_scenarios=(colour duplicate clear label two first-of-two)
cp_base_colours='005000000 DUP\r\n005000000 DUP\r\n000000001 A\r\n000000002 B\r\n'
cp_base_labels='ONE\r\nTWO\r\n'
cp_main_title='^Tintora 5000 MilliSeconds Interval$'

# cp_expected SCENARIO: the lists the session leaves, as printf formats, in CP_COLOURS and
# CP_LABELS; CP_COLOURS_OR is the other order of two instances' colours, when both are right.
cp_expected() {
  CP_COLOURS=$cp_base_colours CP_LABELS=$cp_base_labels CP_COLOURS_OR=""
  case $1 in
    colour) CP_COLOURS+='001000000 \r\n' ;;
    duplicate) CP_COLOURS='005000000 DUP\r\n000000001 A\r\n000000002 B\r\n' ;;
    clear) CP_COLOURS='000000001 \r\n' ;;
    label) CP_LABELS+='NEW\r\n' ;;
    two) CP_COLOURS+='002000000 \r\n000002000 \r\n' ;;
    # The second saves first when the first was cut before its file was replaced.
    first-of-two)
      CP_COLOURS+='002000000 \r\n000002000 \r\n'
      CP_COLOURS_OR=$cp_base_colours'000002000 \r\n002000000 \r\n'
      ;;
  esac
}

cp_fresh_folder() {
  find "$E2E_DIR/app" -mindepth 1 -not -name tintora -exec rm -rf {} +
  # shellcheck disable=SC2059
  printf "$cp_base_colours" >"$E2E_DIR/app/Huevane.mxj"
  # shellcheck disable=SC2059
  printf "$cp_base_labels" >"$E2E_DIR/app/labels.pxj"
}

# cp_settle PID: waits until the instance's journal holds a change and has stopped growing, so
# that a kill comes after the work, not in the middle of it.
cp_settle() {
  local journal=$E2E_DIR/app/tintora-$1.journal size=-1 now tries=200
  while (( tries-- > 0 )); do
    now=$(stat -c %s "$journal" 2>/dev/null || echo 0)
    (( now > 20 && now == size )) && return 0
    size=$now
    sleep 0.05
  done
  e2e_fail "the journal of $1 got no change"
}

cp_start() {
  e2e_start_app
  e2e_poll 10 e2e_find_window "$cp_main_title" || e2e_fail "no main window"
}

cp_clear_and_add() {
  local window=$1 box
  e2e_key "$window" alt+d
  for box in confirmation information; do
    e2e_poll 10 e2e_find_other_window "$window" || e2e_fail "no $box box"
    e2e_key "$E2E_OTHER" Return
    e2e_poll 10 e2e_window_gone "$E2E_OTHER" || e2e_fail "the $box box stayed"
  done
  e2e_add_colour "$window" 0 0 1
}

# cp_session SCENARIO: the work of the scenario in fresh lists; one instance is left running
# (E2E_APP_PID), its changes in its journal. Of two instances, the first has closed already;
# in first-of-two the second is still running too (CP_SECOND) and closes after the cut.
cp_session() {
  CP_SECOND=""
  cp_fresh_folder
  cp_start
  local window=$E2E_WINDOW
  case $1 in
    colour) e2e_add_colour "$window" 1 0 0 ;;
    duplicate) e2e_pick_item "$window" showme 0 4; e2e_key "$window" Delete ;;
    clear) cp_clear_and_add "$window" ;;
    label)
      e2e_click "$window" 500 238
      e2e_key "$window" ctrl+a n e w
      xdotool click --repeat 2 --delay 80 1
      ;;
    two | first-of-two)
      local first=$E2E_APP_PID
      CP_FIRST=$first
      cp_start
      local second=$E2E_APP_PID
      E2E_APP_PID=$first
      e2e_add_colour "$window" 2 0 0
      cp_settle "$first"
      E2E_APP_PID=$second
      e2e_add_colour "$E2E_WINDOW" 0 2 0
      cp_settle "$second"
      E2E_APP_PID=$first
      if [[ $1 == first-of-two ]]; then
        CP_SECOND=$second
      else
        kill -TERM "$first"
        e2e_wait_exit 10
        E2E_APP_PID=$second
      fi
      ;;
  esac
  cp_settle "$E2E_APP_PID"
}

# cp_trace PID LOG [STRACE-OPTION...]: strace on the instance's calls on the lists' folder, its
# files and the temporaries and journal it may make; returns once attached (CP_STRACE).
cp_trace() {
  local pid=$1 log=$2 app=$E2E_DIR/app name
  shift 2
  local -a paths=(-P "$app" -P "$app/" -P .)
  for name in Huevane.mxj labels.pxj Huevane.mxj.save-"$pid" labels.pxj.save-"$pid"; do
    paths+=(-P "$name" -P "$app/$name")
  done
  paths+=(-P "$app/tintora-$pid.journal")
  for name in "$app"/*; do paths+=(-P "$name"); done
  strace -qq -f -y -s 64 -e signal=none -e trace="$cp_calls" -o "$log" "${paths[@]}" "$@" -p "$pid" 2>/dev/null &
  CP_STRACE=$!
  e2e_poll 10 cp_traced "$pid" || e2e_fail "strace did not attach"
}

cp_traced() { [[ $(awk '/^TracerPid:/ {print $2}' "/proc/$1/status") != 0 ]]; }
cp_stopped() { [[ $(awk '{print $3}' "/proc/$1/stat") == T ]]; }

# cp_start_traced LOG [STRACE-OPTION...]: starts the program stopped, attaches strace, lets it
# run: its recovery is traced from the first call. E2E_APP_PID is the program.
cp_start_traced() {
  (cd "$E2E_DIR/app" && exec sh -c 'kill -STOP $$; exec "$0"' "$E2E_DIR/app/tintora" >>"$E2E_DIR/app.log" 2>&1) &
  E2E_APP_PID=$!
  e2e_poll 10 cp_stopped "$E2E_APP_PID" || e2e_fail "the program did not wait for strace"
  cp_trace "$E2E_APP_PID" "$@"
  kill -CONT "$E2E_APP_PID"
}

# cp_finish: waits for the end of the program, answering each error box; CP_BOXES counts them.
cp_finish() {
  local tries=300 answered=""
  CP_BOXES=0
  while kill -0 "$E2E_APP_PID" 2>/dev/null; do
    if e2e_find_window '^Tintora$' && [[ " $answered " != *" $E2E_WINDOW "* ]]; then
      answered+=" $E2E_WINDOW"
      CP_BOXES=$(( CP_BOXES + 1 ))
      e2e_key "$E2E_WINDOW" Return
    fi
    (( tries-- > 0 )) || { kill -KILL "$E2E_APP_PID"; break; }
    sleep 0.05
  done
  e2e_wait_exit 5
}

# cp_until_up_or_gone: waits for the main window or the end of the program, answering error
# boxes meanwhile.
cp_until_up_or_gone() {
  local tries=300
  CP_BOXES=0
  while kill -0 "$E2E_APP_PID" 2>/dev/null && ! e2e_find_window "$cp_main_title"; do
    if e2e_find_window '^Tintora$'; then
      CP_BOXES=$(( CP_BOXES + 1 ))
      e2e_key "$E2E_WINDOW" Return
    fi
    (( tries-- > 0 )) || return 1
    sleep 0.05
  done
}

cp_close() {
  kill -TERM "$E2E_APP_PID"
  cp_finish
}

# cp_close_second: the close of the instance that cp_session left running beside the one cut.
cp_close_second() {
  [[ -n $CP_SECOND ]] || return 0
  E2E_APP_PID=$CP_SECOND
  cp_close
}

# cp_calls_of LOG PID: the traced calls of the instance's main thread in order, one a line:
# "INDEX NAME ORDINAL LABEL", the ordinal counted among the calls of that name.
cp_calls_of() {
  awk -v main="$2" -v folder="$E2E_DIR/app" '
    $1 == main && $2 ~ /^[a-z0-9_]+\(/ {
      name = substr($2, 1, index($2, "(") - 1)
      what = ""
      # A call on a name says the name; one on a descriptor, the file it is open on.
      named = name ~ /^(openat|rename|renameat|renameat2|unlink|unlinkat)$/
      if ((named && match($0, /"[^"]*"/)) || (!named && match($0, /<[^>]*>/)))
        what = substr($0, RSTART + 1, RLENGTH - 2)
      if (what == folder || what == folder "/" || what == ".") what = "folder"
      sub(".*/", "", what)
      gsub(/-[0-9]+/, "-<pid>", what)
      print ++calls, name, ++seen[name], name "(" what ")"
    }' "$1"
}

# cp_before: the list files before a close, to tell which a failed save left alone.
cp_before() {
  cp "$E2E_DIR/app/Huevane.mxj" "$E2E_DIR/before-colours"
  cp "$E2E_DIR/app/labels.pxj" "$E2E_DIR/before-labels"
}

# cp_holds FILE FORMAT: whether the file holds exactly what printf writes for FORMAT.
cp_holds() {
  # shellcheck disable=SC2059
  [[ -f $1 ]] && cmp -s "$1" <(printf "$2")
}

# cp_colours_right: the colours file holds what cp_expected said.
cp_colours_right() {
  cp_holds "$E2E_DIR/app/Huevane.mxj" "$CP_COLOURS" || { [[ -n $CP_COLOURS_OR ]] && cp_holds "$E2E_DIR/app/Huevane.mxj" "$CP_COLOURS_OR"; }
}

# cp_problems SCENARIO: what is wrong with the folder after the last close, or nothing.
cp_problems() {
  local app=$E2E_DIR/app left
  cp_expected "$1"
  cp_colours_right || echo "colours: $(grep -c '' "$app/Huevane.mxj" 2>/dev/null || echo no file) entries, $(tr -d '\r' <"$app/Huevane.mxj" 2>/dev/null | tr '\n' ',')"
  cp_holds "$app/labels.pxj" "$CP_LABELS" || echo "labels: $(tr -d '\r' <"$app/labels.pxj" 2>/dev/null | tr '\n' ',')"
  left=$(cd "$app" && ls -1A | grep -vx -e tintora -e Huevane.mxj -e labels.pxj | tr '\n' ' ' || true)
  [[ -z $left ]] || echo "left: ${left//[0-9]/}"
}

# cp_untold SCENARIO: after a close whose call failed: a list file that holds neither its old
# bytes nor its new ones, or that kept its old bytes without an error box.
cp_untold() {
  local app=$E2E_DIR/app
  cp_expected "$1"
  if ! cp_colours_right; then
    cmp -s "$app/Huevane.mxj" "$E2E_DIR/before-colours" || echo "colours file damaged"
    (( CP_BOXES > 0 )) || echo "colours not saved, nobody told"
  fi
  if ! cp_holds "$app/labels.pxj" "$CP_LABELS"; then
    cmp -s "$app/labels.pxj" "$E2E_DIR/before-labels" || echo "labels file damaged"
    (( CP_BOXES > 0 )) || echo "labels not saved, nobody told"
  fi
}

# cp_case SCENARIO PHASE HOW NAME ORDINAL: one cut; prints the result, "right" or what is wrong.
cp_case() {
  local scenario=$1 phase=$2 how=$3 name=$4 ordinal=$5 inject problems="" status
  case $how in
    kill) inject="$name:error=EIO:signal=KILL:when=$ordinal" ;;
    *) inject="$name:error=$how:when=$ordinal" ;;
  esac
  cp_session "$scenario"
  if [[ $phase == close ]]; then
    cp_before
    cp_trace "$E2E_APP_PID" "$E2E_DIR/cut.log" -e inject="$inject"
    cp_close
  else
    kill -KILL "$E2E_APP_PID"
    e2e_wait_exit 5
    cp_before
    cp_start_traced "$E2E_DIR/cut.log" -e inject="$inject"
    cp_until_up_or_gone || problems+="no window; "
    if kill -0 "$E2E_APP_PID" 2>/dev/null; then cp_close; else e2e_wait_exit 5; fi
  fi
  status=$E2E_APP_STATUS
  wait "$CP_STRACE" 2>/dev/null || true
  cp_close_second
  if [[ $how == kill ]]; then
    (( status == 137 )) || problems+="not killed (exit $status); "
  else
    grep -q INJECTED "$E2E_DIR/cut.log" || problems+="not cut; "
    # A recovery that failed leaves its changes in their journal for the next start.
    [[ $phase == recovery ]] || problems+=$(cp_untold "$scenario" | tr '\n' ';')
  fi
  cp_start
  cp_close
  (( CP_BOXES == 0 )) || problems+="error box at the next close; "
  problems+=$(cp_problems "$scenario" | tr '\n' ';')
  echo "${problems:-right}"
}

# cp_count SCENARIO PHASE: the calls that phase of the scenario makes, as cp_calls_of prints them.
cp_count() {
  cp_session "$1"
  if [[ $2 == close ]]; then
    cp_trace "$E2E_APP_PID" "$E2E_DIR/count.log"
    local pid=$E2E_APP_PID
    cp_close
    wait "$CP_STRACE" 2>/dev/null || true
    cp_close_second
  else
    kill -KILL "$E2E_APP_PID"
    e2e_wait_exit 5
    cp_start_traced "$E2E_DIR/count.log"
    local pid=$E2E_APP_PID
    cp_until_up_or_gone
    # The recovery is over once the window is up: the close is not part of it.
    kill -TERM "$CP_STRACE"
    wait "$CP_STRACE" 2>/dev/null || true
    cp_close
  fi
  cp_calls_of "$E2E_DIR/count.log" "$pid"
}

# Where each call is also failed once: the close of one list saved, and the close and the
# recovery of the merge of two instances.
cp_failed_phases=" colour-close two-close two-recovery "

# cp_cases SCENARIO PHASE: the cuts of that phase, one a line "SCENARIO PHASE HOW INDEX NAME
# ORDINAL LABEL": a kill before each call that changes something (a kill before a read or a
# close is one before the call after it), and each call failed once.
cp_cases() {
  local index name ordinal label
  while read -r index name ordinal label; do
    [[ $name == read || $name == close ]] || echo "$1 $2 kill $index $name $ordinal $label"
    [[ $cp_failed_phases == *" $1-$2 "* ]] || continue
    echo "$1 $2 EIO $index $name $ordinal $label"
    [[ $name == write* ]] && echo "$1 $2 ENOSPC $index $name $ordinal $label"
  done < <(cp_count "$1" "$2")
  return 0
}

# cp_in_session PROGRAM OUT COMMAND...: runs the command with a display and a folder of its
# own, its output into OUT, its complaints into OUT.err.
cp_in_session() {
  local program=$1 out=$2
  shift 2
  (
    e2e_setup "$program"
    "$@" >"$out"
  ) 2>"$out.err" || true
}

# cp_end_case: ends what a case left running, whatever way it ended.
cp_end_case() {
  local pid
  for pid in ${CP_STRACE:-} ${CP_FIRST:-} ${CP_SECOND:-} ${E2E_APP_PID:-}; do kill -KILL "$pid" 2>/dev/null || true; done
}

# cp_worker CASES: runs the cases of the file one after the other; prints for each
# "SCENARIO PHASE INDEX CALL HOW | RESULT".
cp_worker() {
  local scenario phase how index name ordinal label result
  while read -r scenario phase how index name ordinal label; do
    result=$( (trap cp_end_case EXIT; cp_case "$scenario" "$phase" "$how" "$name" "$ordinal") 2>"$E2E_DIR/case.err")
    [[ -n $result ]] || result=$(grep -m 1 '^FAIL' "$E2E_DIR/case.err" || echo "failed")
    printf '%s %s %s %s %s | %s\n' "$scenario" "$phase" "$index" "$label" "$how" "$result"
  done <"$1"
}

# cp_table PROGRAM: every cut of every scenario, CP_JOBS sessions at a time (10, or fewer on a
# machine of fewer cores: a session mostly waits for its program and for strace);
# prints a row for each, "SCENARIO PHASE INDEX CALL HOW | RESULT", the result "right" or
# what is wrong.
cp_table() {
  local program=$1 jobs=${CP_JOBS:-$(( $(nproc) < 10 ? $(nproc) : 10 ))} work scenario phase i=0
  work=$(mktemp -d)
  for scenario in "${cp_scenarios[@]}"; do
    for phase in close recovery; do
      # The first of two killed is the recovery of two.
      [[ $scenario-$phase == first-of-two-recovery ]] && continue
      cp_in_session "$program" "$work/cases-$i.txt" cp_cases "$scenario" "$phase" &
      (( ++i % jobs )) || wait
    done
  done
  wait
  grep -h '^FAIL' "$work"/cases-*.err >&2 || true
  cat "$work"/cases-*.txt | awk -v jobs="$jobs" -v dir="$work" '{ print > (dir "/chunk-" (NR % jobs)) }'
  for (( i = 0; i < jobs; i++ )); do
    [[ -f $work/chunk-$i ]] && cp_in_session "$program" "$work/rows-$i.txt" cp_worker "$work/chunk-$i" &
  done
  wait
  grep -h '^FAIL' "$work"/rows-*.err >&2 || true
  sort -k1,1 -k2,2 -k3,3n -k5,5 "$work"/rows-*.txt
  rm -rf "$work"
}
