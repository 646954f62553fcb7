#!/usr/bin/env bash
# Shared by the screenshot scripts: builds one program, runs it with
# --screenshot=OUT (under a virtual X server when there is no display) and
# prints OUT once the picture is there.
#
#   scripts/run-for-screenshot.sh TARGET OUT.png [NAME=VALUE ...] [--option ...]
#
# NAME=VALUE goes into the program's environment, --option onto its command
# line.
# PARVEN_BUILD_DIR chooses another build folder than build/.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
target=$1
out=$2
shift 2

build=${PARVEN_BUILD_DIR:-build}
if [ ! -f "$build/build.ninja" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
# Ninja does nothing when the program is up to date.
cmake --build "$build" --target "$target" >&2

case $out in /*) ;; *) out=$root/$out ;; esac
rm -f "$out"

vars=()
options=()
for arg in "$@"; do
  case $arg in --*) options+=("$arg") ;; *) vars+=("$arg") ;; esac
done
run=(env "${vars[@]}" "$build/bin/$target" "--screenshot=$out" "${options[@]}")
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
  echo "$(basename "$0"): $target wrote no picture" >&2
  exit 1
fi
echo "$out"
