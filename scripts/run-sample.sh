#!/usr/bin/env bash
# Builds the program alone (no tests, so no test framework needed) and runs
# it in mode 3 on the sample mod folder, the compiled files of a small but
# complete mod; the sources land in sample/reversed/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-packages.sh cmake:cmake g++:g++ make:make
echo "== building build-program/msreverse"
cmake -S . -B build-program -DCMAKE_BUILD_TYPE=Release -DMSR_BUILD_TESTS=OFF >/dev/null
cmake --build build-program -j"$(nproc)" --target msreverse
echo "== converting sample/ in mode 3"
cd sample
../build-program/msreverse --mode 3
