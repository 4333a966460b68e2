#!/usr/bin/env bash
# Builds and runs every test: once optimised, once as a debug build under the sanitizers.
set -euo pipefail
kok="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$kok/scripts/kur.sh" "$kok/build"
ctest --test-dir "$kok/build" --output-on-failure -j "$(nproc)"
"$kok/scripts/kur.sh" "$kok/build-asan" -DCMAKE_BUILD_TYPE=Debug -DZARVENIK_SANITIZE=ON -DZARVENIK_BENCH=OFF
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir "$kok/build-asan" --output-on-failure -j "$(nproc)"
