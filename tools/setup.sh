#!/usr/bin/env bash
# Installs the Debian packages that Tintora needs and are missing (through sudo when not
# root), then configures and builds it into build/. With --tests it adds what the tests need;
# with --program it builds only the program (the target tintora), not the tests, galleries
# and benchmarks.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(build-essential cmake ninja-build pkg-config qt6-base-dev qt6-multimedia-dev qt6-qpa-plugins qt6-wayland
          libjpeg-dev libfontconfig-dev libbenchmark-dev libxkbcommon-dev fonts-liberation2 fonts-dejavu-core)
targets=()
for option in "$@"; do
  case $option in
    --tests) packages+=(xvfb openbox xdotool x11-utils xclip imagemagick pulseaudio pulseaudio-utils clang libclang-rt-14-dev
                        desktop-file-utils appstream at-spi2-core libglib2.0-bin python3 dbus-bin dbus-daemon strace
                        debhelper lintian groff-base
                        sway xwayland x11-xserver-utils wtype grim slurp wl-clipboard libwayland-dev libwayland-bin
                        xdg-desktop-portal xdg-desktop-portal-wlr xdg-desktop-portal-gtk pipewire) ;;
    --program) targets=(--target tintora) ;;
    *) echo "usage: $0 [--tests] [--program]" >&2; exit 2 ;;
  esac
done

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if (( ${#missing[@]} )); then
  sudo=()
  (( EUID == 0 )) || sudo=(sudo)
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTINTORA_WERROR=ON
cmake --build build "${targets[@]}"
