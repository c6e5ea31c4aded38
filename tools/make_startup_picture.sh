#!/usr/bin/env bash
# Regenerates assets/startup.jpg, the picture the window shows at start: an evening landscape
# of our own, 433 x 205, painted with ImageMagick from a fixed seed.
set -euo pipefail
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
convert -size 433x205 gradient:'#1d3b72'-'#f6a04d' "$work/sky.png"
convert -size 433x205 -seed 7 plasma:grey50-grey50 -colorspace gray -blur 0x2 -auto-level \
  +level-colors '#1c3311','#5f8a3a' "$work/land.png"
convert -size 433x205 xc:black -fill white \
  -draw "path 'M 0,140 C 60,110 120,150 190,128 S 320,100 433,132 L 433,205 L 0,205 Z'" "$work/hills.png"
convert -size 433x205 xc:black -fill white \
  -draw "path 'M 0,170 C 90,150 200,185 300,160 S 400,150 433,165 L 433,205 L 0,205 Z'" "$work/front.png"
convert -size 433x205 -seed 11 plasma:grey50-grey50 -colorspace gray -blur 0x1 -auto-level \
  +level-colors '#0e1c08','#34521f' "$work/front-land.png"
convert "$work/sky.png" \
  -fill '#ffe9a8' -draw "circle 318,96 318,118" -blur 0x1 \
  "$work/land.png" "$work/hills.png" -composite \
  "$work/front-land.png" "$work/front.png" -composite \
  -quality 88 assets/startup.jpg
echo "wrote assets/startup.jpg"
