#!/bin/sh
# Regenerates the picture fixtures of the unit tests and the benchmark with ImageMagick.
# Run it from this folder: sh make_fixtures.sh
set -eu
convert=/usr/bin/convert
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Eight colours in a 4 x 2 grid: red lime blue white / black yellow cyan magenta.
$convert -size 4x2 xc:black \
    -fill red -draw 'point 0,0' -fill lime -draw 'point 1,0' -fill blue -draw 'point 2,0' \
    -fill white -draw 'point 3,0' -fill yellow -draw 'point 1,1' -fill cyan -draw 'point 2,1' \
    -fill magenta -draw 'point 3,1' "$work/grid.png"
$convert -size 4x2 xc:white -fill black -draw 'point 0,0' -draw 'point 2,0' -draw 'point 1,1' -draw 'point 3,1' \
    -type Bilevel BMP3:checker-mono.bmp
$convert "$work/grid.png" BMP3:grid-pal4.bmp
$convert "$work/grid.png" -type Palette -compress RLE BMP3:grid-rle8.bmp
$convert "$work/grid.png" -type TrueColor BMP3:grid-rgb24.bmp
$convert "$work/grid.png" -type TrueColor BMP:grid-rgb24-v5.bmp
$convert "$work/grid.png" -alpha on BMP:grid-argb32-v5.bmp
$convert "$work/grid.png" -type TrueColor BMP2:grid-core24.bmp
$convert "$work/grid.png" -type Palette BMP2:grid-core8.bmp

# 64 x 64 in quarters: red, blue / lime, red.
$convert -size 64x64 xc:red -fill blue -draw 'rectangle 32,0 63,31' -fill lime -draw 'rectangle 0,32 31,63' \
    -quality 95 quads.jpg
$convert quads.jpg -interlace JPEG quads-progressive.jpg
$convert quads.jpg -colorspace Gray quads-grey.jpg
$convert quads.jpg -colorspace CMYK quads-cmyk.jpg
# The size of the picture stored with the window.
$convert -size 433x205 -seed 7 plasma:fractal -quality 85 photo.jpg

# Icons: left half red, top right blue, bottom right transparent.
$convert -size 32x32 xc:none -fill red -draw 'rectangle 0,0 15,31' -fill blue -draw 'rectangle 16,0 31,15' \
    "$work/icon.png"
$convert "$work/icon.png" -strip -define icon:auto-resize=48,32,16 sizes.ico
$convert "$work/icon.png" -strip -define icon:auto-resize=256 png256.ico
