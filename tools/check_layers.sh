#!/usr/bin/env bash
# Fails when an include runs against the layers: app -> controls -> platform, and inside the
# platform the wings in the order of platform/CMakeLists.txt. Prints every offending include.
set -euo pipefail
cd "$(dirname "$0")/.."

# The folders that each folder may include from (besides the toolkit and the standard library).
declare -A allowed=(
  [platform/core]="platform/core"
  [platform/graphics]="platform/core platform/graphics"
  [platform/system]="platform/core platform/system"
  [platform/sound]="platform/core platform/sound"
  [platform/pictures/raster]="platform/core platform/pictures/raster"
  [platform/pictures/metafile]="platform/core platform/graphics platform/pictures/raster platform/pictures/metafile"
  [platform/pictures]="platform/core platform/graphics platform/pictures/raster platform/pictures/metafile platform/pictures"
  [platform/widgets]="platform/core platform/graphics platform/system platform/pictures platform/widgets"
  [platform/credits]="platform/core platform/graphics platform/system platform/widgets platform/credits"
  [controls]="platform/core platform/graphics platform/system platform/sound platform/pictures platform/widgets platform/credits controls"
  [app]="platform/core platform/graphics platform/system platform/sound platform/pictures platform/widgets platform/credits controls app"
)

status=0
while IFS= read -r file; do
  folder=$(dirname "$file")
  rules=${allowed[$folder]-}
  if [[ -z "$rules" ]]; then
    echo "$file: folder $folder has no place in the layers (add it to tools/check_layers.sh)"
    status=1
    continue
  fi
  while IFS=: read -r line target; do
    target_folder=$(dirname "$target")
    [[ " $rules " == *" $target_folder "* ]] && continue
    echo "$file:$line: includes \"$target\", which $folder may not use"
    status=1
  done < <(grep -noE '^[[:space:]]*#[[:space:]]*include[[:space:]]+"[^"]+"' "$file" | sed -E 's/^([0-9]+):.*"([^"]+)"/\1:\2/')
done < <(git ls-files -co --exclude-standard -- 'platform/*.h' 'platform/*.cpp' 'controls/*.h' 'controls/*.cpp' 'app/*.h' 'app/*.cpp')

(( status == 0 )) && echo "layers: every include runs downwards"
exit "$status"
