#!/usr/bin/env bash
# The install as a user meets it: the documented `cmake --install build --prefix PREFIX` puts
# the program, its desktop entry, icons and metainfo in place, all valid. Started through the
# desktop entry's Exec line by a normal user, with the install folder read-only and another
# current directory, the program keeps its lists in the user's data folder: two colours added
# by mouse and keys on the first run are back on the second, started through a symbolic link,
# and recalled from the stored list. The entry's "Colour tools" action opens the tools window.
# A run killed after adding a colour leaves its journal there, and the next start recovers it.
# The documented uninstall removes exactly what was installed and leaves the lists.
source "$E2E_LIB"
e2e_setup "$1"
build=$(cd "$(dirname "$1")/.." && pwd)
source_dir=$(cd "$(dirname "$E2E_LIB")/../.." && pwd)
prefix=$E2E_DIR/prefix
id=org.tintora.Tintora
entry=$prefix/share/applications/$id.desktop

# The install rewrites the build's manifest, which the user's own uninstall reads: it is put
# back as it was whatever happens here.
manifest=$build/install_manifest.txt
[[ -e "$manifest" ]] && cp -p "$manifest" "$E2E_DIR/user-manifest"
restore() {
  chmod -R u+w "$prefix" 2>/dev/null || true
  if [[ -e "$E2E_DIR/user-manifest" ]]; then cp -p "$E2E_DIR/user-manifest" "$manifest"; else rm -f "$manifest"; fi
  e2e_cleanup
}
trap restore EXIT

cmake --install "$build" --prefix "$prefix" >"$E2E_DIR/install.log"
expected=(bin/tintora lib/tintora/libtintora_sound_output.so share/tintora/installed
          share/applications/$id.desktop share/metainfo/$id.metainfo.xml share/icons/hicolor/scalable/apps/$id.svg
          share/man/man1/tintora.1)
for size in 16 24 32 48 64 128 256; do
  expected+=(share/icons/hicolor/${size}x${size}/apps/$id.png)
  [[ $(identify -format '%wx%h' "$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png") == "${size}x${size}" ]] \
    || e2e_fail "the ${size} pixel icon is not ${size}x${size}"
done
diff <(printf '%s\n' "${expected[@]/#/$prefix/}" | sort) <(sort "$manifest") || e2e_fail "installed files differ"
desktop-file-validate "$entry" || e2e_fail "desktop entry not valid"
appstreamcli validate --no-net --strict "$prefix/share/metainfo/$id.metainfo.xml" || e2e_fail "metainfo not valid"
man_warnings=$(groff -man -ww -z "$prefix/share/man/man1/tintora.1" 2>&1)
[[ -z "$man_warnings" ]] || e2e_fail "the man page has warnings: $man_warnings"

# exec_of GROUP: the Exec line of a group of the entry, as the words a launcher runs (quotes
# taken off; the entry uses no field codes).
exec_of() {
  sed -n "/^\[$1\]\$/,/^\[/ s/^Exec=//p" "$entry" | xargs -n 1
}
mapfile -t launch < <(exec_of "Desktop Entry")
[[ "${launch[*]}" == "$prefix/bin/tintora" ]] || e2e_fail "Exec line is ${launch[*]}"
mapfile -t tools_action < <(exec_of "Desktop Action tools")
[[ "${tools_action[*]}" == "$prefix/bin/tintora --tools" ]] || e2e_fail "the tools action runs ${tools_action[*]}"
program=${launch[0]}

# A normal user with a home and runtime folder of its own; the install is read-only. Run as
# root, the tests take the unprivileged "nobody" for that user (root could write anywhere).
user_dir=$E2E_DIR/user
mkdir -p "$user_dir/home" "$user_dir/runtime" "$user_dir/elsewhere" "$user_dir/link"
chmod 700 "$user_dir/runtime"
become=()
user=$(id -un)
if (( EUID == 0 )); then
  command -v setpriv >/dev/null && id nobody >/dev/null 2>&1 \
    || e2e_skip "run as root without setpriv or the user nobody: no normal user to start the program as"
  user=nobody
  become=(setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups)
  chmod 755 "$E2E_DIR"
  chown -R nobody:"$(id -g nobody)" "$user_dir"
fi
chmod -R a-w "$prefix"
ln -s "$program" "$user_dir/link/tintora"
data=$user_dir/home/.local/share/tintora
# The words that run a command as the user, with the user's home and runtime folder.
user_words=(${become[@]+"${become[@]}"} env -u XDG_DATA_HOME HOME="$user_dir/home" XDG_RUNTIME_DIR="$user_dir/runtime")
as_user() { cd "$user_dir/elsewhere" && exec "${user_words[@]}" "$@"; }
# start_as_user PROGRAM [ARGUMENT...]: the program started as the user from another folder.
start_as_user() { e2e_launch --in "$user_dir/elsewhere" --program "$1" --as "${user_words[@]}" -- "${@:2}"; }
top_panel=(500,76 627,50)
stored_arrow=(330 238)

help=$( (as_user "$program" --help) ) || e2e_fail "--help failed"
grep -qx "  $data/" <<<"$help" || e2e_fail "--help does not name $data/: $help"

# First run: the colours file is missing (one box); "F&orm", a click on the red bar's left
# arrow (it takes the focus) and End mix pure red, added with Alt+A; Tab to the green bar, End, and a click on
# "Add to List" add yellow. Escape.
start_as_user "$program"
e2e_poll 20 e2e_find_window "$E2E_ERROR_TITLE" || e2e_fail "no error box"
e2e_key "$E2E_WINDOW" Return
e2e_poll 10 e2e_find_window "$E2E_MAIN_TITLE" || e2e_fail "no main window"
e2e_key "$E2E_WINDOW" alt+o
e2e_click "$E2E_WINDOW" 118 100
e2e_key "$E2E_WINDOW" End alt+a Tab End
e2e_expect_pixels "$E2E_WINDOW" install-yellow "255,255,0" 0 "${top_panel[@]}"
e2e_click "$E2E_WINDOW" 176 199
e2e_key "$E2E_WINDOW" Escape
e2e_wait_exit 10
(( E2E_APP_STATUS == 0 )) || e2e_fail "first run ended with $E2E_APP_STATUS: $(cat "$E2E_DIR/app.log")"
e2e_expect_bytes "$data/Huevane.mxj" '%s\r\n' '255000000 ' '255255000 '
[[ $(stat -c %U "$data/Huevane.mxj") == "$user" ]] || e2e_fail "the lists do not belong to the user"
[[ ! -e "$prefix/bin/Huevane.mxj" && ! -e "$user_dir/elsewhere/Huevane.mxj" ]] || e2e_fail "a list went elsewhere"

# Second run through a link: no error box; pure red recalled from the stored list's first entry.
start_as_user "$user_dir/link/tintora"
e2e_poll 20 e2e_find_window "$E2E_MAIN_TITLE" || e2e_fail "no main window on the second run"
window=$E2E_WINDOW
! e2e_find_window "$E2E_ERROR_TITLE" || e2e_fail "an error box on the second run"
e2e_key "$window" alt+o
e2e_click "$window" "${stored_arrow[@]}"
e2e_poll 5 e2e_find_other_window "$window" || e2e_fail "the stored list did not drop down"
read -r list_x list_y < <(e2e_origin "$E2E_OTHER")
xdotool mousemove --sync $(( list_x + 40 )) $(( list_y + 8 )) click 1
e2e_expect_pixels "$window" install-recalled "255,0,0" 0 "${top_panel[@]}"
e2e_key "$window" Escape
e2e_wait_exit 10
e2e_expect_bytes "$data/Huevane.mxj" '%s\r\n' '255000000 ' '255255000 '
[[ $(grep -c $'\r$' "$data/labels.pxj") == 15 ]] || e2e_fail "labels.pxj does not hold the 15 labels"

# The "Colour tools" action: the tools window opens with the main window.
start_as_user "${tools_action[@]}"
e2e_poll 20 e2e_find_window "$E2E_MAIN_TITLE" || e2e_fail "no main window from the tools action"
window=$E2E_WINDOW
e2e_poll 10 e2e_find_window "^Tintora Tools$" || e2e_fail "the tools action opened no tools window"
e2e_root_screenshot install-tools-action >/dev/null
e2e_key "$window" Escape
e2e_wait_exit 10
(( E2E_APP_STATUS == 0 )) || e2e_fail "the tools action's run ended with $E2E_APP_STATUS"

# A run killed after adding a colour: its recovery journal lies in the user's data folder too,
# and the next start brings the colour back.
start_as_user "$program"
e2e_poll 20 e2e_find_window "$E2E_MAIN_TITLE" || e2e_fail "no main window before the kill"
# "F&orm", a click on the red bar's left arrow for the focus, one step up, "&Add to List".
e2e_key "$E2E_WINDOW" alt+o
e2e_click "$E2E_WINDOW" 118 100
e2e_key "$E2E_WINDOW" Right alt+a
e2e_screenshot "$E2E_WINDOW" install-before-kill >/dev/null
# The journal holds the entry as it is, once the program has taken the keys.
e2e_poll 5 bash -c "grep -qa '001000000 ' '$data'/tintora-*.journal" || e2e_fail "no journal of the colour in $data: $(ls -A "$data")"
kill -KILL "$E2E_APP_PID"
e2e_wait_exit 10
start_as_user "$program"
e2e_poll 20 e2e_find_window "$E2E_MAIN_TITLE" || e2e_fail "no main window after the kill"
e2e_key "$E2E_WINDOW" Escape
e2e_wait_exit 10
e2e_expect_bytes "$data/Huevane.mxj" '%s\r\n' '255000000 ' '255255000 ' '001000000 '
! compgen -G "$data/tintora-*.journal" >/dev/null || e2e_fail "a journal is left: $(ls -A "$data")"

# The documented uninstall: every installed file goes, the lists stay.
chmod -R u+w "$prefix"
bash "$source_dir/tools/uninstall.sh" "$build" >"$E2E_DIR/uninstall.log"
left=$(find "$prefix" -type f)
[[ -z "$left" ]] || e2e_fail "left after the uninstall: $left"
[[ ! -e "$prefix/share/tintora" ]] || e2e_fail "share/tintora is still there"
[[ ! -e "$prefix/lib/tintora" ]] || e2e_fail "lib/tintora is still there"
e2e_expect_bytes "$data/Huevane.mxj" '%s\r\n' '255000000 ' '255255000 ' '001000000 '
echo "install: passed"
