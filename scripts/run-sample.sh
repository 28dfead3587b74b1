#!/usr/bin/env bash
# Builds the tool and runs it in mode 0 on the sample mod folder; the sources
# land in sample/reversed/.
set -euo pipefail
cd "$(dirname "$0")/.."
echo "== building build/msreverse"
bash scripts/build.sh
echo "== converting sample/ in mode 0"
cd sample
printf '0\n' | ../build/msreverse
