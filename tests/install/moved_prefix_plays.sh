#!/bin/sh
# Installs the game under a fresh prefix, moves the prefix elsewhere, and plays a short session
# there: the binary must find the assets it carries, not the build tree's.
# usage: moved_prefix_plays.sh CMAKE BUILD_DIR
set -eu
cmake=$1
build=$2
work=$(mktemp -d /tmp/veltrana-install-XXXXXX)
trap 'rm -rf "$work"' EXIT
"$cmake" --install "$build" --prefix "$work/first" >"$work/install.log"
mv "$work/first" "$work/moved"
installed="$work/moved/share/veltrana/assets"
test -f "$installed/config/scenes.json" || { echo "no assets under $installed"; exit 1; }
printf 'frames 5\nexpect scene Start\n' >"$work/session.vscript"
status=0
timeout 60 env -u VELTRANA_ASSETS "$work/moved/bin/veltrana" --headless --data-dir "$work/data" \
    --script "$work/session.vscript" >"$work/run.log" 2>&1 || status=$?
cat "$work/run.log"
[ "$status" -eq 0 ] || { echo "the moved game failed with $status"; exit 1; }
grep -q "assets from $installed" "$work/data/veltrana.log" ||
    { echo "the moved game did not play from $installed:"; grep "assets from" "$work/data/veltrana.log"; exit 1; }
echo "the moved game played from $installed"
