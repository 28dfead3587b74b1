#!/usr/bin/env bash
# Builds the Linux program and the Windows program (cross-built with
# MinGW-w64) without the tests and writes the two packages of this version:
#   dist/msreverse-VERSION-linux-x86_64.tar.gz
#   dist/msreverse-VERSION-windows-x86_64.zip
# each holding the program, README.md and LICENSE in a folder
# msreverse-VERSION/. Then checks what the packages hold. The version is the
# one of the CMake project.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
bash scripts/install-packages.sh cmake:cmake g++:g++ make:make python3:python3 \
  g++-mingw-w64-x86-64-posix:x86_64-w64-mingw32-g++-posix

version=$(sed -n 's/^project(msreverse VERSION \([0-9.]*\) .*/\1/p' CMakeLists.txt)
[[ -n $version ]] || { echo "no version in CMakeLists.txt" >&2; exit 1; }
name=msreverse-$version
build=$root/build-package

echo "== building the Linux program"
cmake -S . -B "$build/linux" -DCMAKE_BUILD_TYPE=Release -DMSR_BUILD_TESTS=OFF >/dev/null
cmake --build "$build/linux" -j"$(nproc)" --target msreverse
echo "== building the Windows program"
cmake -S . -B "$build/windows" -DCMAKE_BUILD_TYPE=Release -DMSR_BUILD_TESTS=OFF \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" >/dev/null
cmake --build "$build/windows" -j"$(nproc)" --target msreverse

echo "== writing dist/"
mkdir -p dist
stage=$build/stage
for system in linux windows; do
  rm -rf "$stage"
  mkdir -p "$stage/$name"
  cp README.md LICENSE "$stage/$name/"
  if [[ $system == linux ]]; then
    cp "$build/linux/msreverse" "$stage/$name/"
    tar -C "$stage" -czf "dist/$name-linux-x86_64.tar.gz" "$name"
  else
    cp "$build/windows/msreverse.exe" "$stage/$name/"
    python3 - "$stage" "$name" "dist/$name-windows-x86_64.zip" <<'PYTHON'
import os, sys, zipfile
stage, name, archive = sys.argv[1:]
with zipfile.ZipFile(archive, "w", zipfile.ZIP_DEFLATED) as z:
    for file in sorted(os.listdir(os.path.join(stage, name))):
        z.write(os.path.join(stage, name, file), name + "/" + file)
PYTHON
  fi
done
rm -rf "$stage"
python3 scripts/check_packages.py dist "$version"
