#!/usr/bin/env bash
# Sets up, builds and runs every test: benchmark figures, the release build's tests, then the
# sanitizer build's tests (the last lines are CTest's summary).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
jobs=$(nproc 2>/dev/null || echo 4)
echo "== benchmarks (figures only, no pass or fail)"
build/veltrana_bench --benchmark_min_time=0.05 || echo "benchmarks did not finish"
echo "== tests (release build)"
ctest --test-dir build --output-on-failure -j "$jobs"
# Without a display CTest's window tests run on SDL's offscreen stand-in, which cannot resize;
# the window's resizes and letterbox bars are checked on a virtual X display, all in one process.
if command -v xvfb-run >/dev/null 2>&1; then
  echo "== window tests (virtual X display)"
  xvfb-run -a build/test_platform --gtest_filter='SdlBackend*'
  # A new player's first minutes with real X pointer events: consent, start, comics, camp, map,
  # a swap on the first board and back to the camp, each screen's picture checked not blank.
  # The window's frames, drawn from their kept layer, against the same frames drawn whole, on a
  # new player's first minutes in a window at the design's own size.
  echo "== window frames from the kept layer (virtual X display)"
  frames_data=$(mktemp -d)
  SDL_AUDIODRIVER=dummy timeout 300 xvfb-run -a -s "-screen 0 800x1440x24" build/veltrana --data-dir "$frames_data" \
    --lang en --seed 1 --script tools/window/frames_whole.vscript
  rm -rf "$frames_data"
  if command -v xdotool >/dev/null 2>&1; then
    echo "== real window (X pointer events)"
    timeout 300 xvfb-run -a -s "-screen 0 800x1400x24" python3 tools/window/check.py build/veltrana
  fi
fi
echo "== tests (address and undefined-behaviour sanitizers)"
tools/setup.sh --sanitize
# The window tests load the system's GL and audio drivers, whose own leaks the checker cannot
# attribute once they are unloaded; they run in the release pass above.
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp" \
  ctest --test-dir build-asan --output-on-failure -j "$jobs" -E 'SdlBackend'
