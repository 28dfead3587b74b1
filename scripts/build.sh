#!/usr/bin/env bash
# Builds the tool into build/msreverse, installing the compilers first when
# they are missing.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-packages.sh cmake:cmake g++:g++ make:make \
  libgtest-dev:/usr/include/gtest/gtest.h python3:python3
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$(nproc)"
