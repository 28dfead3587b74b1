#!/usr/bin/env bash
# Cross-builds the Windows program into build-windows/msreverse.exe with the
# MinGW-w64 compilers and runs every test against it under Wine: the unit
# tests, every end-to-end fixture (the same expected bytes as on Linux, the
# console texts in GBK because the output is redirected), and the console
# checks (code pages, key waits). Installs the compilers and Wine first when
# they are missing. Needs no standard input.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
bash scripts/install-packages.sh cmake:cmake make:make python3:python3 \
  googletest:/usr/src/googletest/CMakeLists.txt \
  g++-mingw-w64-x86-64-posix:x86_64-w64-mingw32-g++-posix \
  wine64:/usr/lib/wine/wine64

# Debian's wine64 package keeps its launcher off PATH.
wine=""
while read -r file; do
  if [[ ${file##*/} == wine64 && -f $file && -x $file ]]; then
    wine=$file
    break
  fi
done < <(dpkg -L wine64)
[[ -n $wine ]] || wine=$(command -v wine64 || command -v wine || true)
if [[ -z $wine ]]; then
  echo "no Wine launcher found in the wine64 package" >&2
  exit 1
fi
wineserver=$(dirname "$wine")/wineserver
[[ -x $wineserver ]] || wineserver=$(command -v wineserver || true)

build=$root/build-windows
toolchain=$root/cmake/mingw-w64-x86_64.cmake
mkdir -p "$build"

# A Wine prefix of our own, kept between runs; no Mono or Gecko installers,
# no debug messages, no windows.
export WINEPREFIX=$build/wine-prefix
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
fresh_prefix=false
if [[ ! -f $WINEPREFIX/system.reg ]]; then
  rm -rf "$WINEPREFIX"
  fresh_prefix=true
fi
mkdir -p "$WINEPREFIX"
# The Wine server and Wine's own services (started by wineboot) run for the
# whole test run and are started here, without standard streams: started
# from inside a test, they would inherit its output pipes and hold them open
# after the test's program has ended.
if [[ -n $wineserver ]]; then
  # (fails when a server for the prefix runs already; that one serves)
  "$wineserver" -p </dev/null >/dev/null 2>&1 || true
  trap '"$wineserver" -k </dev/null >/dev/null 2>&1 || true' EXIT
fi
if $fresh_prefix; then
  echo "creating the Wine prefix"
  timeout 300 "$wine" wineboot -i </dev/null >/dev/null 2>&1
else
  timeout 300 "$wine" wineboot </dev/null >/dev/null 2>&1
fi

# GoogleTest built with the same compilers, from the googletest sources.
gtest=$build/googletest
if [[ ! -f $gtest/install/lib/cmake/GTest/GTestConfig.cmake ]]; then
  cmake -S /usr/src/googletest -B "$gtest/build" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DBUILD_GMOCK=OFF -DINSTALL_GTEST=ON \
    -DCMAKE_INSTALL_PREFIX="$gtest/install" >/dev/null
  cmake --build "$gtest/build" -j"$(nproc)" >/dev/null
  cmake --install "$gtest/build" >/dev/null
fi

# The tests are always on: a build folder that an earlier build of the
# program alone configured without them would otherwise run nothing.
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DMSR_BUILD_TESTS=ON \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DGTest_DIR="$gtest/install/lib/cmake/GTest" \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$wine" \
  -DCMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE=PRE_TEST \
  -DMSR_E2E_RUNNER="$wine" >/dev/null
cmake --build "$build" -j"$(nproc)" </dev/null

status=0
ctest --test-dir "$build" --output-on-failure --no-tests=error -j"$(nproc)" \
  </dev/null || status=1
python3 tests/windows/console_check.py "$wine" "$build/msreverse.exe" </dev/null || status=1
exit $status
