#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, ASan and UBSan) into build-fuzz/
# and runs every target for a bounded time, all at once. Fails on any crash,
# leak, sanitizer report, broken invariant, input that runs longer than the
# time limit or memory above the limit, on any earlier finding of
# fuzz/regressions/ that fails again, and on any written source that Python
# does not compile.
#
# Usage: scripts/fuzz.sh [SECONDS_PER_TARGET [TARGET...]]
#   SECONDS_PER_TARGET  default 20; TARGET e.g. scripts (default: all of
#   fuzz/targets.txt)
# New findings land in build-fuzz/run/findings/; keep them by copying them to
# fuzz/regressions/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

seconds=${1:-20}
shift || true
targets=("$@")
if ((${#targets[@]} == 0)); then
  mapfile -t targets < <(grep '^[a-z]' fuzz/targets.txt)
fi

bash scripts/install-packages.sh cmake:cmake clang:clang++ make:make \
  python3:python3 llvm:llvm-symbolizer
cmake -S . -B build-fuzz -DMSR_FUZZ=ON -DMSR_BUILD_TESTS=OFF \
  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j"$(nproc)" >/dev/null

run=$root/build-fuzz/run
rm -rf "$run"
mkdir -p "$run/findings" "$run/tmp" "$run/logs"
python3 fuzz/collect_corpus.py "$run/fixtures"

# The mod folders of the targets live in memory when a tmpfs is at hand:
# every input writes and reads a dozen files.
if [[ -d /dev/shm && -w /dev/shm ]]; then
  export TMPDIR=$(mktemp -d /dev/shm/msreverse-fuzz.XXXXXX)
else
  export TMPDIR=$run/tmp
fi
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:symbolize=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Per input: 10 s, 2 GB; inputs up to 64 KB.
limits=(-timeout=10 -rss_limit_mb=2048 -max_len=65536)

# Runs one target: its earlier findings first, then the fuzzing, then a
# pass over the corpus that keeps every written source for Python.
fuzz_target() {
  local target=$1
  local binary=$root/build-fuzz/fuzz/fuzz_$target
  local log=$run/logs/$target.log
  local corpus=$run/corpus/$target
  mkdir -p "$corpus"
  local regressions=$root/fuzz/regressions/$target
  if compgen -G "$regressions/*" >/dev/null; then
    if ! "$binary" "${limits[@]}" "$regressions"/* >"$log.regressions" 2>&1; then
      echo "FAIL $target: an earlier finding fails again (log: $log.regressions)"
      return 1
    fi
  fi
  local starts=()
  [[ -d $root/fuzz/corpus/$target ]] && starts+=("$root/fuzz/corpus/$target")
  [[ -d $run/fixtures/$target ]] && starts+=("$run/fixtures/$target")
  if ! "$binary" "${limits[@]}" -max_total_time="$seconds" -print_final_stats=1 \
      -dict="$root/fuzz/module_files.dict" \
      -artifact_prefix="$run/findings/$target-" \
      "$corpus" "${starts[@]}" >"$log" 2>&1; then
    echo "FAIL $target: $(grep -m1 -E 'ERROR|invariant|SUMMARY' "$log" || tail -1 "$log")"
    echo "     log: $log; finding: $(ls "$run/findings/$target-"* 2>/dev/null | head -1)"
    return 1
  fi
  local sources=$run/sources/$target
  if ! MSR_FUZZ_SAVE_SOURCES=$sources "$binary" "${limits[@]}" -runs=0 \
      "$corpus" >"$log.sources" 2>&1; then
    echo "FAIL $target: the corpus pass failed (log: $log.sources)"
    return 1
  fi
  if [[ -d $sources ]] && ! python3 fuzz/compile_sources.py "$sources" \
      >"$log.compile" 2>&1; then
    echo "FAIL $target: a written source does not compile:"
    grep 'does not compile' "$log.compile" | head -5
    return 1
  fi
  local runs
  runs=$(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$log" |
         grep -o '[0-9]*$' || echo '?')
  echo "ok   $target: $runs runs in ${seconds}s, $(ls "$corpus" | wc -l) corpus inputs"
}

pids=()
for target in "${targets[@]}"; do
  fuzz_target "$target" >"$run/logs/$target.result" 2>&1 &
  pids+=($!)
done
failed=0
for i in "${!pids[@]}"; do
  wait "${pids[$i]}" || failed=1
  cat "$run/logs/${targets[$i]}.result"
done
rm -rf "$run/tmp" "$TMPDIR"
if ((failed)); then
  echo "fuzzing found faults; reproduce one with: build-fuzz/fuzz/fuzz_TARGET FINDING"
  exit 1
fi
echo "fuzzing: no findings"
