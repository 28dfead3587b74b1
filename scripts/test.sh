#!/usr/bin/env bash
# Builds the tool and runs every test:
#   1. the unit and end-to-end tests of the Linux build (build/);
#   2. the same suite built with AddressSanitizer and UBSan (build-asan/),
#      then the end-to-end suite with ThreadSanitizer (build-tsan/);
#   3. the Windows program cross-built with MinGW-w64 and every end-to-end
#      fixture run against it under Wine (build-windows/);
#   4. every fuzz target for 20 seconds (build-fuzz/);
#   5. the release packages of scripts/package.sh, and what they hold.
# Each stage installs what it needs from the system's packages. With
# --quick only the first stage runs.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/build.sh
ctest --test-dir build --output-on-failure --no-tests=error -j"$(nproc)"
[[ ${1:-} == --quick ]] && exit 0

echo "== sanitizer build"
bash scripts/test-sanitized.sh
if [[ -f scripts/test-windows.sh ]]; then
  echo "== Windows build under Wine"
  bash scripts/test-windows.sh
fi
echo "== fuzzing"
bash scripts/fuzz.sh 20
echo "== packages"
bash scripts/package.sh
