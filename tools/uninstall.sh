#!/usr/bin/env bash
# Removes what the last `cmake --install BUILD` put in place, as listed in
# BUILD/install_manifest.txt (default build/; a manifest file may be given instead), then the
# folder of Tintora's own that is left empty. The lists (Huevane.mxj, labels.pxj) were never
# installed, so they stay where they are.
set -euo pipefail
where=${1:-$(dirname "$0")/../build}
manifest=$where
[[ -d "$where" ]] && manifest=$where/install_manifest.txt
[[ -f "$manifest" ]] || { echo "No $manifest: nothing was installed from there." >&2; exit 1; }
while IFS= read -r file || [[ -n "$file" ]]; do
  [[ -n "$file" ]] || continue
  if [[ -e "$file" || -L "$file" ]]; then
    rm -f -- "$file"
    echo "Removed $file"
    # The program's own folders go once empty: lib/tintora holds the sound output module,
    # share/tintora only the install marker, unless the lists live there too.
    if [[ "$(basename "$(dirname "$file")")" == tintora ]]; then
      rmdir --ignore-fail-on-non-empty -- "$(dirname "$file")"
    fi
  fi
done < "$manifest"
