#!/usr/bin/env bash
# Runs one script session of the real binary in a fresh data folder: run-script.sh BINARY SCRIPT
# A line "# args: ..." among the script's first five lines adds options for that session,
# e.g. "# args: --scene Bush --lang de".
set -euo pipefail
binary="$1"; script="$2"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
here="$(cd "$(dirname "$0")/.." && pwd)"
extra=$(sed -n '1,5s/^# args: //p' "$script" | head -n 1)
cd "$data"
# shellcheck disable=SC2086
"$binary" --headless --data-dir "$data" --seed 1 --scene-dir "$here/tests/scenes" $extra --script "$script"
