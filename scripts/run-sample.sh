#!/usr/bin/env bash
# Builds the tool and runs it in mode 3 on the sample mod folder, the compiled
# files of a small but complete mod; the sources land in sample/reversed/.
set -euo pipefail
cd "$(dirname "$0")/.."
echo "== building build/msreverse"
bash scripts/build.sh
echo "== converting sample/ in mode 3"
cd sample
../build/msreverse --mode 3
