#!/usr/bin/env bash
# The command line for scripts. --list prints the stored colours with their labels in each
# format, even without a display, and leaves both list files' bytes and the folder as they
# were. --pick opens no main window: a known pixel of another program's pattern is picked with
# the loupe and printed in the asked format with status 0; Escape prints nothing and gives 1;
# an unknown format, or no display to pick from, gives 2 and the reason.
source "$E2E_LIB"
e2e_setup "$1"
app=$E2E_DIR/app
program=$app/tintora
e2e_write_lists '127068212 DARK RED\r\n255000000 \r\nno colour\r\n000000255 caf\xe9\r\n' 'DARK RED\r\nMID BLUE\r\n'
cp "$app/Huevane.mxj" "$E2E_DIR/colours-before"
cp "$app/labels.pxj" "$E2E_DIR/labels-before"
folder_before=$(ls -la --time-style=+ "$app")

# ---- --list: each format; the entry that is no colour is left out.
listed=$(cd "$app" && env -u DISPLAY "$program" --list) || e2e_fail "--list failed"
[[ "$listed" == $'#7F44D4 DARK RED\n#FF0000\n#0000FF café' ]] || e2e_fail "--list printed: $listed"
gpl=$(cd "$app" && "$program" --list --format gpl) || e2e_fail "--list --format gpl failed"
[[ "$gpl" == $'GIMP Palette\nName: Tintora\nColumns: 0\n#\n127  68 212\tDARK RED\n255   0   0\n  0   0 255\tcafé' ]] \
  || e2e_fail "--list --format gpl printed: $gpl"
json=$(cd "$app" && "$program" --list --format=json) || e2e_fail "--list --format json failed"
python3 -c 'import json, sys
colours = [(c.get("name", ""), c["hex"].lower()) for c in json.loads(sys.argv[1])["colors"]]
sys.exit(colours != [("DARK RED", "#7f44d4"), ("", "#ff0000"), ("café", "#0000ff")])' "$json" \
  || e2e_fail "--list --format json printed: $json"
status=0
error=$(cd "$app" && "$program" --list --format rgb 2>&1 >/dev/null) || status=$?
(( status == 2 )) && [[ $error == *'use hex, json or gpl'* ]] || e2e_fail "--list --format rgb: status $status, $error"
cmp -s "$app/Huevane.mxj" "$E2E_DIR/colours-before" || e2e_fail "--list changed the colours file"
cmp -s "$app/labels.pxj" "$E2E_DIR/labels-before" || e2e_fail "--list changed the labels file"
[[ $(ls -la --time-style=+ "$app") == "$folder_before" ]] || e2e_fail "--list changed the folder: $(ls -la "$app")"
echo "list: passed"

# ---- --pick. The other program's pattern: pixel (x, y) is red 4x, green 4y, blue 255 where
# x + y is even, else 0.
e2e_start_peer '#3366CC' 600 500
picker_shown() { e2e_find_window '^$' && [[ $(e2e_client_size "$E2E_WINDOW") == 1280x1024 ]]; }

# pick FORMAT KEYS...: starts --pick with the pointer on pixel (20, 30) of the pattern, types
# the keys into the picker and waits for the end; sets picked and E2E_APP_STATUS.
pick() {
  local format=$1; shift
  e2e_pointer_to $(( peer_x + 20 )) $(( peer_y + 30 ))
  (cd "$app" && exec "$program" --pick --format "$format" >"$E2E_DIR/picked" 2>"$E2E_DIR/pick.err") &
  E2E_APP_PID=$!
  e2e_poll 20 picker_shown || e2e_fail "no picker over the screen with --format $format"
  ! e2e_find_window 'Tintora' || e2e_fail "--pick opened a window of its own: $(e2e_window_name "$E2E_WINDOW")"
  xdotool key --delay 30 "$@"
  e2e_wait_exit 10
  picked=$(cat "$E2E_DIR/picked")
}
pick hex Return
(( E2E_APP_STATUS == 0 )) && [[ $picked == '#5078FF' ]] || e2e_fail "--pick: status $E2E_APP_STATUS, printed \"$picked\""
# Two pixels right, one down: (22, 31) has x + y odd, so no blue.
pick rgb Right Right Down Return
(( E2E_APP_STATUS == 0 )) && [[ $picked == 'rgb(88, 124, 0)' ]] || e2e_fail "--pick --format rgb: status $E2E_APP_STATUS, \"$picked\""
pick json Return
[[ $picked == '{"hex": "#5078FF", "rgb": [80, 120, 255]}' ]] || e2e_fail "--pick --format json printed \"$picked\""
pick hex Left Escape
(( E2E_APP_STATUS == 1 )) && [[ -z $picked ]] || e2e_fail "Escape: status $E2E_APP_STATUS, printed \"$picked\""
echo "pick: passed"

# ---- No way to pick: status 2 with the reason, and nothing on standard output.
status=0
printed=$(cd "$app" && env -u DISPLAY "$program" --pick 2>"$E2E_DIR/pick.err") || status=$?
(( status == 2 )) && [[ -z $printed && $(cat "$E2E_DIR/pick.err") == *'no display'* ]] \
  || e2e_fail "--pick without a display: status $status, \"$printed\", $(cat "$E2E_DIR/pick.err")"
status=0
(cd "$app" && "$program" --pick --format cmyk 2>"$E2E_DIR/pick.err") || status=$?
(( status == 2 )) && [[ $(cat "$E2E_DIR/pick.err") == *'use hex, rgb, hsl, oklch or json'* ]] \
  || e2e_fail "--pick --format cmyk: status $status, $(cat "$E2E_DIR/pick.err")"
cmp -s "$app/Huevane.mxj" "$E2E_DIR/colours-before" && cmp -s "$app/labels.pxj" "$E2E_DIR/labels-before" \
  || e2e_fail "--pick changed a list file"
echo "no way to pick: passed"
