#!/usr/bin/env bash
# The Debian package as a user of Debian meets it: built with dpkg-buildpackage from a clean
# copy of the tree (no build folder leaks in), lintian-clean for an ordinary user, installed with
# apt, started as /usr/bin/tintora by an unprivileged user under Xvfb (its lists appear in that
# user's ~/.local/share/tintora; SIGTERM closes it as the close box does), its desktop entry and
# metainfo valid where they are installed, and removed with apt, which leaves the user's lists.
# The screen of its first start is kept as build/test-output/package-first-start.png.
# Needs root or sudo for apt; tools/setup.sh --tests installs what it uses. PACKAGE_JOBS sets
# the build's parallel jobs (default: every processor).
set -euo pipefail
cd "$(dirname "$0")/.."
fail() { echo "FAIL: $*" >&2; exit 1; }
sudo=()
(( EUID == 0 )) || sudo=(sudo)
apt=("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 -y -qq)
dpkg-query -W -f='${Status}' tintora 2>/dev/null | grep -q "install ok installed" \
  && fail "a tintora package is installed already; this test installs and removes its own"

work=$(mktemp -d)
chmod 755 "$work"
installed=0
cleanup() {
  [[ -n "${app_pid:-}" ]] && kill -KILL "$app_pid" 2>/dev/null || true
  [[ -n "${wm_pid:-}" ]] && kill "$wm_pid" 2>/dev/null || true
  [[ -n "${x_pid:-}" ]] && kill "$x_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  (( installed )) && "${apt[@]}" remove tintora >/dev/null 2>&1
  rm -rf "$work"
}
trap cleanup EXIT

# A clean copy: the files git knows, tracked or new, or outside a git checkout every file but
# the build folders and the package's own leftovers.
source_files() {
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -z --cached --others --exclude-standard
  else
    find . \( -name .git -o -path './build*' -o -path ./out -o -path './obj-*' -o -path ./debian/tintora \
      -o -path ./debian/.debhelper \) -prune -o -type f -print0
  fi
}
mkdir "$work/tintora"
source_files | tar --null --ignore-failed-read -T - -cf - | tar -C "$work/tintora" -xf -
echo "building the package"
(cd "$work/tintora" && DEB_BUILD_OPTIONS="parallel=${PACKAGE_JOBS:-$(nproc)}" dpkg-buildpackage -us -uc -b \
  >"$work/build.log" 2>&1) || { tail -n 40 "$work/build.log"; fail "dpkg-buildpackage failed"; }
grep -q "100% tests passed" "$work/build.log" || fail "the package's build ran no unit tests"
deb=$(echo "$work"/tintora_*.deb)
[[ -f "$deb" ]] || fail "no package built"

# The files that make an installed copy: the program, its sound module in a private folder,
# the marker that sends its lists to the user's data folder, the desktop files and the man page.
contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for file in ./usr/bin/tintora ./usr/lib/tintora/libtintora_sound_output.so ./usr/share/tintora/installed \
            ./usr/share/applications/org.tintora.Tintora.desktop ./usr/share/metainfo/org.tintora.Tintora.metainfo.xml \
            ./usr/share/icons/hicolor/scalable/apps/org.tintora.Tintora.svg ./usr/share/man/man1/tintora.1.gz \
            ./usr/share/doc/tintora/copyright; do
  grep -qxF "$file" <<<"$contents" || fail "the package lacks $file"
done

# An ordinary user: the unprivileged "nobody" when run as root, else whoever runs this.
user_home=$work/home
mkdir -p "$user_home" "$work/runtime" "$work/lintian-home"
chmod 700 "$work/runtime"
become=()
if (( EUID == 0 )); then
  become=(setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups)
  chown nobody "$user_home" "$work/runtime" "$work/lintian-home"
fi
# as_user COMMAND...: becomes the user in the user's home; run it in a subshell.
as_user() {
  cd "$user_home"
  exec "${become[@]}" env -u XDG_DATA_HOME HOME="$user_home" XDG_RUNTIME_DIR="$work/runtime" \
    PULSE_SERVER="unix:$work/runtime/no-sound-server" DBUS_SESSION_BUS_ADDRESS="unix:path=$work/runtime/no-bus" "$@"
}

lintian_report=$( (as_user env HOME="$work/lintian-home" lintian --fail-on error,warning "$work"/tintora_*.changes) ) \
  || fail "lintian: $lintian_report"
[[ -z "$lintian_report" ]] || fail "lintian says: $lintian_report"
echo "lintian: nothing to report"

"${apt[@]}" install --no-install-recommends "$deb" >"$work/apt.log" 2>&1 || fail "apt: $(cat "$work/apt.log")"
installed=1
entry=/usr/share/applications/org.tintora.Tintora.desktop
desktop-file-validate "$entry" || fail "the installed desktop entry is not valid"
[[ $(sed -n 's/^Exec=//p' "$entry" | head -n 1 | xargs) == /usr/bin/tintora ]] || fail "the entry does not start /usr/bin/tintora"
appstreamcli validate --no-net /usr/share/metainfo/org.tintora.Tintora.metainfo.xml >/dev/null \
  || fail "the installed metainfo is not valid"
data=$user_home/.local/share/tintora
(as_user /usr/bin/tintora --help) | grep -qxF "  $data/" || fail "--help does not name $data/"

exec {fd}<> <(:)
Xvfb -displayfd "$fd" -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
x_pid=$!
read -r -t 20 display <&"$fd" || fail "Xvfb did not start"
export DISPLAY=:$display QT_QPA_PLATFORM=xcb
openbox --sm-disable --startup "touch $work/wm-ready" >"$work/openbox.log" 2>&1 &
wm_pid=$!
# wait_for SECONDS COMMAND...: runs the command every 50 ms until it succeeds.
wait_for() {
  local tries=$(( $1 * 20 )); shift
  until "$@" >/dev/null 2>&1; do (( --tries > 0 )) || return 1; sleep 0.05; done
}
wait_for 10 test -e "$work/wm-ready" || fail "the window manager did not start"
(as_user /usr/bin/tintora >"$work/app.log" 2>&1) &
app_pid=$!
# The first start says that there are no stored colours yet; Enter answers it.
window_named() { xdotool search --onlyvisible --pid "$app_pid" --name "$1"; }
wait_for 20 window_named "^Tintora$" || fail "the installed program showed no box: $(cat "$work/app.log")"
xdotool windowactivate --sync "$(window_named "^Tintora$")" key Return
wait_for 10 window_named "^Tintora 5000 MilliSeconds Interval$" || fail "no main window: $(cat "$work/app.log")"
mkdir -p build/test-output
sleep 0.5
import -window root build/test-output/package-first-start.png
kill -TERM "$app_pid"
status=0
wait "$app_pid" || status=$?
app_pid=
(( status == 0 )) || fail "the installed program ended with $status after SIGTERM: $(cat "$work/app.log")"
[[ -f "$data/Huevane.mxj" && $(grep -c $'\r$' "$data/labels.pxj") == 15 ]] \
  || fail "the lists are not in $data: $(ls -A "$data" 2>&1)"
[[ $(stat -c %u "$data/labels.pxj") == $( (as_user id -u) ) ]] || fail "the lists do not belong to the user"
lists=$(cd "$data" && sha256sum Huevane.mxj labels.pxj)

"${apt[@]}" remove tintora >"$work/apt.log" 2>&1 || fail "apt: $(cat "$work/apt.log")"
installed=0
[[ ! -e /usr/bin/tintora && ! -e /usr/share/tintora && ! -e /usr/lib/tintora ]] || fail "the removal left the program's files"
[[ $(cd "$data" && sha256sum Huevane.mxj labels.pxj) == "$lists" ]] || fail "the removal touched the user's lists"
echo "package: passed"
