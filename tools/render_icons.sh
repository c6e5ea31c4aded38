#!/usr/bin/env bash
# Renders the hand-drawn icon assets/desktop/icons/org.tintora.Tintora.svg into the PNG sizes
# of the hicolor theme (assets/desktop/icons/hicolor/NxN/apps/). Needs rsvg-convert
# (Debian librsvg2-bin). Run it after changing the SVG and commit the PNG files.
set -euo pipefail
cd "$(dirname "$0")/../assets/desktop/icons"
for size in 16 24 32 48 64 128 256; do
  mkdir -p "hicolor/${size}x${size}/apps"
  rsvg-convert -w "$size" -h "$size" org.tintora.Tintora.svg -o "hicolor/${size}x${size}/apps/org.tintora.Tintora.png"
done
