#!/usr/bin/env bash
# Builds the tool and every test with AddressSanitizer and
# UndefinedBehaviorSanitizer into build-asan/ and runs the whole test suite
# there: any memory error, leak or undefined behaviour fails its test. Then
# the tool alone with ThreadSanitizer into build-tsan/, for the end-to-end
# tests, whose runs load and resolve their files on several threads: any
# data race fails its test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-packages.sh cmake:cmake g++:g++ make:make \
  libgtest-dev:/usr/include/gtest/gtest.h python3:python3
cmake -S . -B build-asan -DMSR_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-asan -j"$(nproc)"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-asan --output-on-failure -j"$(nproc)"

cmake -S . -B build-tsan -DMSR_SANITIZE_THREADS=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-tsan -j"$(nproc)" --target msreverse
export TSAN_OPTIONS=halt_on_error=1
ctest --test-dir build-tsan --output-on-failure -j"$(nproc)" -R '^(e2e|recovery|docs)[.]'
