#!/usr/bin/env bash
# Installs what is missing, builds the program (only its own target) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh --program
exec build/app/tintora
