#!/bin/bash
# Regenerates the metafile corpus of the tests from the drawings in
# tests/data/metafiles/sources: every SVG drawing is converted by Inkscape and by
# LibreOffice Draw, every ODG drawing by LibreOffice Draw, each to WMF and to EMF. Each
# metafile then gets its reference rendering: Inkscape imports it and renders it at
# 96 dpi on white.
#
# Needs the Debian packages inkscape, libreoffice-draw and imagemagick. Run from anywhere:
#   bash tools/metafile_corpus.sh
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
base=$here/tests/data/metafiles
sources=$base/sources
corpus=$base/corpus
references=$base/references

for tool in inkscape soffice convert identify; do
    command -v "$tool" >/dev/null || { echo "missing: $tool" >&2; exit 1; }
done

# Both programs keep settings in the home folder: give them a private one, where
# Inkscape is told to keep text as text in its metafile output.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work/home
mkdir -p "$HOME/.config/inkscape"
cat > "$HOME/.config/inkscape/preferences.xml" <<'PREFS'
<?xml version="1.0" encoding="UTF-8" standalone="no"?>
<inkscape xmlns:sodipodi="http://sodipodi.sourceforge.net/DTD/sodipodi-0.dtd" xmlns:inkscape="http://www.inkscape.org/namespaces/inkscape" version="1">
  <group id="extensions" org.inkscape.output.emf.textToPath="false" org.inkscape.output.wmf.textToPath="false" />
</inkscape>
PREFS

rm -rf "$corpus" "$references"
mkdir -p "$corpus" "$references" "$work/office"

inkscape_export() { # source, format, output
    inkscape "$1" --export-type="$2" --export-filename="$3" >/dev/null 2>&1
}

office_export() { # source, format, output
    soffice --headless --convert-to "$2" --outdir "$work/office" "$1" >/dev/null 2>&1
    mv "$work/office/$(basename "${1%.*}").$2" "$3"
}

for svg in "$sources"/*.svg; do
    name=$(basename "${svg%.svg}")
    for format in wmf emf; do
        inkscape_export "$svg" "$format" "$corpus/${name}_ink.$format"
        office_export "$svg" "$format" "$corpus/${name}_lo.$format"
    done
done
for odg in "$sources"/*.fodg; do
    name=$(basename "${odg%.fodg}")
    for format in wmf emf; do
        office_export "$odg" "$format" "$corpus/${name}_lo.$format"
    done
done

# Inkscape leaves out the line lists that LibreOffice writes for hatched fills: those
# drawings are rendered by LibreOffice itself, which centres the picture on an A4 page at
# 96 dpi (794 x 1123 pixels); the frame's size comes from Inkscape's rendering.
office_rendered="hatches"

for file in "$corpus"/*; do
    name=$(basename "$file")
    png=$work/render.png
    inkscape "$file" --export-type=png --export-dpi=96 --export-filename="$png" >/dev/null 2>&1
    crop=
    if [[ " $office_rendered " == *" ${name%_*} "* ]]; then
        size=$(identify -format "%wx%h" "$png")
        width=${size%x*}
        height=${size#*x}
        cp "$file" "$work/office/page.${name##*.}"
        soffice --headless --convert-to png --outdir "$work/office" "$work/office/page.${name##*.}" >/dev/null 2>&1
        mv "$work/office/page.png" "$png"
        crop="-crop ${width}x${height}+$(((794 - width) / 2))+$(((1123 - height) / 2)) +repage"
    fi
    # shellcheck disable=SC2086 # crop is a list of options
    convert "$png" -background white -alpha remove -alpha off $crop -strip "PNG24:$references/$name.png"
done

echo "$(ls "$corpus" | wc -l) metafiles, $(ls "$references" | wc -l) references in $base"
