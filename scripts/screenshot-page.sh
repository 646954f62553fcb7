#!/usr/bin/env bash
# Builds tools/pagedemo, saves a picture of the demo page (every kind of
# bound control on one input page) and prints the picture's path.
#
#   scripts/screenshot-page.sh [OUT.png]
#
# Without a display the program runs under a virtual X server (xvfb-run).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

# PARVEN_BUILD_DIR: another build folder than build/.
build=${PARVEN_BUILD_DIR:-build}
if [ ! -f "$build/build.ninja" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
# Ninja does nothing when the program is up to date.
cmake --build "$build" --target pagedemo >&2

out=${1:-$(mktemp -d "${TMPDIR:-/tmp}/pagedemo-shot.XXXXXX")/pagedemo.png}
case $out in /*) ;; *) out=$root/$out ;; esac
rm -f "$out"

run=("$build/bin/pagedemo" "--screenshot=$out")
if [ -z "${DISPLAY:-}" ] && [ "${QT_QPA_PLATFORM:-}" != offscreen ]; then
  missing=()
  for p in xvfb xauth; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if ((${#missing[@]})); then
    sudo_cmd=()
    [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
    export DEBIAN_FRONTEND=noninteractive
    "${sudo_cmd[@]}" apt-get update -qq >&2
    "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
  fi
  run=(xvfb-run -a -s "-screen 0 1280x1024x24" "${run[@]}")
fi

"${run[@]}" >&2
if [ ! -s "$out" ]; then
  echo "screenshot-page.sh: no picture was written" >&2
  exit 1
fi
echo "$out"
