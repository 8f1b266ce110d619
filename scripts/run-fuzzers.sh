#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz/ and runs each one for a bounded time, starting from
# its seed corpus in tests/fuzz/corpus/<target>/. New inputs go to build-fuzz/corpus/<target>/, crashes to
# build-fuzz/crashes/. Usage: scripts/run-fuzzers.sh [seconds per target, default 60]; VELMORA_WERROR=ON in the
# environment makes compiler warnings errors, as CI runs it.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-fuzz"
seconds="${1:-60}"
targets=(document_fuzz modelfile_fuzz material_library_fuzz section_library_fuzz language_file_fuzz dxf_import_fuzz)

CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DVELMORA_FUZZ=ON -DVELMORA_GUI=OFF -DVELMORA_BENCHMARKS=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_WERROR="${VELMORA_WERROR:-OFF}" \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
ninja -C "$build" -j"${JOBS:-6}" "${targets[@]}"

status=0
for target in "${targets[@]}"; do
  corpus="$build/corpus/$target"
  crashes="$build/crashes/$target"
  mkdir -p "$corpus" "$crashes"
  echo "== $target: ${seconds}s"
  if ! "$build/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
      -print_final_stats=1 -artifact_prefix="$crashes/" "$corpus" "$root/tests/fuzz/corpus/$target"; then
    echo "== $target found a failure; the input is in $crashes" >&2
    status=1
  fi
done
exit "$status"
