#!/usr/bin/env bash
# Runs one script session of the real binary in a fresh data folder: run-script.sh BINARY SCRIPT
set -euo pipefail
binary="$1"; script="$2"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
here="$(cd "$(dirname "$0")/.." && pwd)"
cd "$data"
"$binary" --headless --data-dir "$data" --seed 1 --scene-dir "$here/tests/scenes" --script "$script"
