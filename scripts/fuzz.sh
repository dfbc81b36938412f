#!/usr/bin/env bash
# The fuzz targets (fuzz/): libFuzzer programs built with clang under AddressSanitizer and
# UBSan in build-fuzz/, apart from the main build.
#   bash scripts/fuzz.sh                    build, then a short smoke run of every target
#   bash scripts/fuzz.sh NAME [SECONDS]     build, then a long run of one target (default an
#                                           hour), e.g. `bash scripts/fuzz.sh store 3600`;
#                                           its corpus grows in build-fuzz/corpus/NAME and a
#                                           crashing input lands in build-fuzz/artifacts/
# Names: the files fuzz/targets/<Name>Fuzz.cpp, as store, template, skeleton, animator_clip,
# translation, sound_table, link_table, promo_feed, promo_cache, raster_header, script.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=build-fuzz
cmake -S fuzz -B "$BUILD" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$BUILD" ${LD_FUZZ_JOBS:+-j "$LD_FUZZ_JOBS"}
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp"

if [ $# -eq 0 ]; then
  ctest --test-dir "$BUILD" --output-on-failure -j "$(nproc)" --timeout 300
  # What each smoke run did (the executions run without a fault).
  cat "$BUILD"/smoke/*/summary.txt
  exit 0
fi

name=$1
seconds=${2:-3600}
fuzzer="$BUILD/fuzz_$name"
[ -x "$fuzzer" ] || { echo "fuzz.sh: no target '$name' (see fuzz/targets/)" >&2; exit 64; }
seeds=(fuzz/corpus/"$name")
if [ -f "fuzz/corpus/$name/ASSETS" ]; then
  while read -r folder; do seeds+=("assets/$folder"); done <"fuzz/corpus/$name/ASSETS"
fi
mkdir -p "$BUILD/corpus/$name" "$BUILD/artifacts"
exec "$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=16384 -print_final_stats=1 \
  -artifact_prefix="$BUILD/artifacts/$name-" "$BUILD/corpus/$name" "${seeds[@]}"
