#!/usr/bin/env bash
# Installs what is missing, builds everything under AddressSanitizer and UBSan and runs
# every test suite (unit tests and the end-to-end playthroughs of the real binary).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLD_SANITIZE=ON -DLD_BUILD_BENCH=OFF
cmake --build build-asan
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp"
ctest --test-dir build-asan --output-on-failure -j "$(nproc)" --timeout 600
# The parsers under libFuzzer (clang, a build of its own): a short run of each.
bash scripts/fuzz.sh
