#!/usr/bin/env bash
# What a screen reader meets, through AT-SPI on a private session bus: every control of the
# window with its role, a name without "&", its actions and values, the lists with their
# entries as list items; no unnamed object or filler and no hidden cancel button. The help
# button's Press action shows the help and the adjuster takes a value set through AT-SPI.
source "$E2E_LIB"
command -v gdbus >/dev/null || e2e_skip "no gdbus to ask AT-SPI with (Debian libglib2.0-bin)"
if [[ -z "${E2E_PRIVATE_BUS:-}" ]]; then
  E2E_PRIVATE_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
private_bus=$DBUS_SESSION_BUS_ADDRESS
e2e_setup "$1"
export DBUS_SESSION_BUS_ADDRESS=$private_bus
atspi() { /usr/bin/python3 "$(dirname "$E2E_LIB")/atspi.py" "$@"; }
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$E2E_DIR/atspi.log" 2>&1 &
E2E_BUS_PID=$!
trap 'kill "$E2E_BUS_PID" ${listener:-} 2>/dev/null; e2e_cleanup' EXIT
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

e2e_write_lists '127068212 DARK RED\r\n255000000 \r\n' 'DARK RED\r\nSEA GREEN\r\n'
e2e_start_app_with
window=$E2E_WINDOW
e2e_poll 10 atspi tree tintora || e2e_fail "the program is not on the accessibility bus: $(atspi tree tintora 2>&1) $(cat "$E2E_DIR/atspi.log")"
tree=$(atspi tree tintora)
echo "$tree" >"$E2E_DIR/tree.txt"

for line in \
  "    push button|Add to List|actions=Press,SetFocus" "    push button|Text Colour|actions=Press,SetFocus" \
  "    push button|Toggle Form|actions=Press,SetFocus" "    push button|Delete all Items|actions=Press" \
  "    push button|Show/Hide Help|actions=Press" "    push button|Start/Pause Randomized Colours|actions=Press" \
  "    push button|Exit Program|actions=Press" \
  "    scroll bar|Red|actions=SetFocus,Increase,Decrease|value=0/0..255" \
  "    scroll bar|Green|actions=SetFocus,Increase,Decrease|value=0/0..255" \
  "    scroll bar|Blue|actions=SetFocus,Increase,Decrease|value=0/0..255" \
  "    text|Red|actions=SetFocus" "    text|Green|actions=SetFocus" "    text|Blue|actions=SetFocus" \
  "    spin button|Colour Change Interval|actions=Increase,Decrease|value=5000/1000..30000" \
  "    radio button|Form|actions=Toggle,SetFocus" "    check box|Sound|actions=Toggle,SetFocus" \
  "    label|Tintora 2.0" "    image|Picture" \
  "    combo box|Stored Colours|actions=ShowMenu,Press" "      list|Stored Colours|actions=SetFocus" \
  "        list item|127068212 DARK RED" "        list item|255000000 " "      text|Stored Colours|actions=SetFocus" \
  "    combo box|Colour Labels|actions=ShowMenu,Press" "      list|Colour Labels|actions=SetFocus" \
  "        list item|DARK RED" "        list item|SEA GREEN" "      text|Colour Labels|actions=SetFocus"; do
  grep -qxF -- "$line" <<<"$tree" || e2e_fail "no \"$line\" in the tree: $tree"
done
! grep -q "^ *filler|" <<<"$tree" || e2e_fail "filler objects: $(grep "filler" <<<"$tree")"
# Every object has a name, but for the engine's status line, which is empty while it rests.
unnamed=$(grep -E '^ *[a-z ]+\|(\||$)' <<<"$tree" | grep -vxF '    label|' || true)
[[ -z "$unnamed" ]] || e2e_fail "unnamed objects: $unnamed"
! grep -q "Button3\|&" <<<"$tree" || e2e_fail "the hidden button or an \"&\" in the tree: $tree"
! grep -q "|Help" <<<"$tree" || e2e_fail "the hidden help is in the tree"

# Actions through AT-SPI reach the window as clicks and typing do.
atspi press tintora "Show/Hide Help"
e2e_poll 5 bash -c "/usr/bin/python3 '$(dirname "$E2E_LIB")/atspi.py' tree tintora | grep -qxF '    label|Help'" \
  || e2e_fail "the help did not show: $(atspi tree tintora)"
atspi set-value tintora "Colour Change Interval" 7000
e2e_poll 5 e2e_find_window "^Tintora 7000 MilliSeconds Interval$" || e2e_fail "the interval did not change"

# The stored colours dropped down, an arrow key in them: the screen reader is told which entry
# the arrows are on, and finds it focused.
e2e_click "$window" 330 238
e2e_poll 5 e2e_find_other_window "$window" || e2e_fail "the stored colours did not drop down"
list=$E2E_OTHER
# As a screen reader does, ask for the news of focus changes: a program sends only what is asked for.
"$E2E_ATSPI_LISTEN" >"$E2E_DIR/news.txt" 2>&1 &
listener=$!
e2e_poll 10 grep -qx listening "$E2E_DIR/news.txt" || e2e_fail "no listener: $(cat "$E2E_DIR/news.txt")"
sleep 0.5 # the program hears of the listener from the registry
# The list holds the keyboard; it is not a window that can be activated.
xdotool key Down
e2e_poll 5 grep -q " focused 1$" "$E2E_DIR/news.txt" || e2e_fail "no focus news: $(cat "$E2E_DIR/news.txt")"
IFS='|' read -r role name _ path < <(atspi focused tintora)
kill "$listener"
[[ "$role" == "list item" && ( "$name" == "127068212 DARK RED" || "$name" == "255000000 " ) ]] \
  || e2e_fail "the focus is on $role \"$name\""
grep -qx "$path focused 1" "$E2E_DIR/news.txt" \
  || e2e_fail "the focus news is not about $name ($path): $(cat "$E2E_DIR/news.txt")"
e2e_screenshot "$list" accessibility-stored-list >/dev/null
xdotool key Escape
e2e_poll 5 e2e_window_gone "$list" || e2e_fail "the stored colours stayed dropped down"

e2e_key "$window" Escape
e2e_wait_exit 10
(( E2E_APP_STATUS == 0 )) || e2e_fail "exit status $E2E_APP_STATUS"
echo "accessibility: passed"
