#!/usr/bin/env bash
# The benchmark: builds the tool (Release) and the reference pass into
# build-bench/, generates synthetic mod folders of a quarter of and the full
# size (kept in build-bench/ for later runs; made again when the generator
# changes), and reports for each the tool's input rate, wall time and peak
# memory beside the reference pass's, and the ratios of the goals.
#
# Usage: bench/run.sh [MEGABYTES [REPEATS [MODE]]]
#   defaults: 50 MB, best of 3, mode 0; mode 3 (the readable mode) also
#   reads the names files, and the reference pass reads them too. Mode 2
#   (the merge) reads the synthetic update of each folder's conversation,
#   and is also measured on its worst case: two unrelated conversation files
#   of 10,000 lines.
set -euo pipefail
cd "$(dirname "$0")/.."
megabytes=${1:-50}
repeats=${2:-3}
mode=${3:-0}

bash scripts/install-packages.sh cmake:cmake g++:g++ make:make python3:python3
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DMSR_BUILD_TESTS=OFF >/dev/null
cmake --build build-bench -j"$(nproc)" --target msreverse >/dev/null
# The reference pass is built with the compiler and optimisation of the tool.
compiler=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' build-bench/CMakeCache.txt)
"${compiler:-c++}" -std=c++20 -O3 -DNDEBUG bench/reference_pass.cpp \
  -o build-bench/reference_pass

stamp=$(sha1sum bench/generate.py | cut -c1-12)
# Folders of an earlier generator are stale.
find build-bench -maxdepth 1 \( -name 'mod-*' -o -name 'unrelated-*' \) \
  ! -name "*-$stamp" -exec rm -rf {} +
folders=()
labels=(quarter full)
sizes=($(python3 -c "print($megabytes / 4, $megabytes)"))
for i in 0 1; do
  size=${sizes[$i]}
  folder=build-bench/mod-$size-$stamp
  if [[ ! -f $folder/.complete ]]; then
    rm -rf "$folder"
    echo "generating $folder ($size MB)"
    python3 bench/generate.py "$folder" "$size"
    touch "$folder/.complete"
  fi
  folders+=("${labels[$i]}=$PWD/$folder")
done
if ((mode == 2)); then
  folder=build-bench/unrelated-$stamp
  if [[ ! -f $folder/.complete ]]; then
    rm -rf "$folder"
    python3 bench/generate.py --unrelated "$folder" 10000
    touch "$folder/.complete"
  fi
  folders+=("unrelated=$PWD/$folder")
fi
python3 bench/measure.py "$PWD/build-bench/msreverse" \
  "$PWD/build-bench/reference_pass" "$repeats" "$mode" "${folders[@]}"
