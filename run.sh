#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program on the demo data:
# the demo preparer signed in, the demo clients listed. The demo folder is
# copied once to build/demo-data, so the repository's copy is never written.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
scripts/build.sh
data="$PWD/build/demo-data"
if [ ! -d "$data" ]; then
  cp -r demo/data "$data"
fi
export PARVEN_DATA_DIR="$data"
export PARVEN_PREPARER="${PARVEN_PREPARER:-DEMO}"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display: starting under Xvfb (the window is not visible; see scripts/screenshot.sh)."
  exec xvfb-run -a build/bin/Parven24 "$@"
fi
exec build/bin/Parven24 "$@"
