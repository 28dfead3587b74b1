#!/usr/bin/env bash
# Builds the tool and runs every test: unit and end-to-end tests.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
ctest --test-dir build --output-on-failure -j"$(nproc)"
