#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program on the demo data:
# the demo preparer signed in, the demo clients listed. The demo folder is
# copied once to build/demo-data, so the repository's copy is never written.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh

# A start after an unchanged tree skips the build: asking CMake and Ninja
# whether anything changed costs more than the program's own start. The
# stamp is made before the build and put in place after it, so a file saved
# while the build ran is newer than the stamp and is built next time.
stamp=build/.run-built
changed=yes
if [ -f "$stamp" ] && [ -x build/bin/Parven24 ]; then
  changed=$(find . \( -path './build*' -o -path ./.git \) -prune -o -newer "$stamp" -print -quit)
fi
if [ -n "$changed" ]; then
  mkdir -p build
  touch "$stamp.new"
  scripts/build.sh
  mv "$stamp.new" "$stamp"
fi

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
