#!/usr/bin/env bash
# The command line: --help and --version answer on standard output and end at once, before
# any window (they run even without a display); --tools opens the colour tools window with the
# main window; every other argument, the toolkit's own options included, changes nothing: the
# window looks the same as without them. The window carries the program's icon.
source "$E2E_LIB"
e2e_setup "$1"
app=$E2E_DIR/app
program=$app/tintora

version=$(env -u DISPLAY "$program" --version) || e2e_fail "--version failed"
[[ "$(head -n 2 <<<"$version")" == $'Tintora 2.0\nCopyright (C) 2026-2027 The Tintora developers' ]] \
  || e2e_fail "--version printed: $version"
help=$(env -u DISPLAY "$program" -style fusion --help --version) || e2e_fail "--help failed"
for line in "Usage: tintora [--help | --version | --tools]" \
            "  Ctrl+Shift+T         the colour tools: notations, contrast, pick from the screen or" "  F1                   show or hide the scrolling help" \
            "  Menu or Shift+F10    the popup menu of window colours" "  $app/"; do
  grep -qxF -- "$line" <<<"$help" || e2e_fail "--help lacks \"$line\": $help"
done
[[ ! -e "$app/Huevane.mxj" ]] || e2e_fail "--help wrote a list"

# Both lists present: no start-up box. The same window with and without the toolkit's options.
: >"$app/Huevane.mxj"
printf 'DARK RED\r\n' >"$app/labels.pxj"
# has_icon WINDOW: the window carries an icon; its property is left in $icon.
has_icon() {
  icon=$(xprop -id "$1" -f _NET_WM_ICON 32c '=$0,$1\n' _NET_WM_ICON)
  [[ "$icon" =~ ^_NET_WM_ICON\(CARDINAL\)=(16|24|32|48|64|128|256),([0-9]+)$ && ${BASH_REMATCH[2]} == "${BASH_REMATCH[1]}" ]]
}
# run_with ARGUMENTS...: starts the program with them, checks the window and its icon, shoots it
# as command-line-N.png once it is drawn the same as REFERENCE (when set; else once two shots
# agree), and closes it with Escape. The shot's file is left in $shot.
run_with() {
  e2e_start_app_with "$@"
  [[ $(e2e_client_size "$E2E_WINDOW") == 721x601 ]] || e2e_fail "client size $(e2e_client_size "$E2E_WINDOW") with: $*"
  # The icon property begins with the width and height of its first image. It comes just
  # after the window's first frame.
  e2e_poll 5 has_icon "$E2E_WINDOW" || e2e_fail "the window has no icon: $icon"
  main=$E2E_WINDOW
  ! e2e_find_window "^Tintora Tools$" || e2e_fail "a tools window without --tools, with: $*"
  E2E_WINDOW=$main
  local previous=${REFERENCE:-} tries=20 difference
  while :; do
    shot=$(e2e_screenshot "$E2E_WINDOW" "command-line-$#")
    if [[ -n "$previous" ]]; then
      difference=$(compare -metric AE "$previous" "$shot" null: 2>&1 || true)
      [[ "$difference" == 0 ]] && break
    fi
    (( tries-- > 0 )) || e2e_fail "with \"$*\" the window differs in $difference pixels: $previous $shot"
    [[ -z "${REFERENCE:-}" ]] && { cp "$shot" "$E2E_DIR/previous.png"; previous=$E2E_DIR/previous.png; }
    sleep 0.25
  done
  e2e_key "$E2E_WINDOW" Escape
  e2e_wait_exit 10
  (( E2E_APP_STATUS == 0 )) || e2e_fail "exit status $E2E_APP_STATUS with: $*"
}
REFERENCE="" run_with
REFERENCE=$shot run_with -reverse -style fusion -platform offscreen -geometry 100x100+0+0 extra words
e2e_expect_bytes "$app/labels.pxj" 'DARK RED\r\n'

# --tools, as the desktop entry's "Colour tools" action starts it: the tools window opens on
# top of the main window and beside it, and Escape in the main window closes both.
e2e_start_app_with --tools
main=$E2E_WINDOW
e2e_poll 10 e2e_find_window "^Tintora Tools$" || e2e_fail "--tools opened no tools window"
tools=$E2E_WINDOW
e2e_expect_above "$tools" "$main" "the tools window"
read -r width height < <(e2e_client_size "$tools" | tr x ' ')
(( width > 200 && height > 200 )) || e2e_fail "the tools window is ${width}x${height}"
# Beside the main window, where the screen has room: none of its controls lies under it.
read -r main_x _ < <(e2e_origin "$main")
read -r tools_x _ < <(e2e_origin "$tools")
(( tools_x >= main_x + 721 )) || e2e_fail "the tools window at x $tools_x covers the main window (x $main_x, 721 wide)"
e2e_root_screenshot command-line-tools >/dev/null
e2e_key "$main" Escape
e2e_wait_exit 10
(( E2E_APP_STATUS == 0 )) || e2e_fail "exit status $E2E_APP_STATUS with --tools"
echo "command line: passed"
