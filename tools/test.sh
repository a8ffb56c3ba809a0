#!/usr/bin/env bash
# Sets up, builds and runs every test: the release build, then the sanitizer build.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
jobs=$(nproc 2>/dev/null || echo 4)
echo "== tests (release build)"
ctest --test-dir build --output-on-failure -j "$jobs"
echo "== tests (address and undefined-behaviour sanitizers)"
tools/setup.sh --sanitize
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"
echo "== benchmarks (figures only)"
build/veltrana_bench --benchmark_min_time=0.05 || true
