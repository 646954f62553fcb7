#!/usr/bin/env bash
# Opens the demo partnership in the main window on a scratch copy of the demo
# data with the demo preparer signed in, gives it a filled Schedule K-2 and
# pictures every K-2 page and dialog into FOLDER, one picture each, then adds
# two partners and pictures the general page with them, the partners dialog
# and every K-3 page; prints the path of a picture of the window. With --s-corporation it does the same
# on the demo S corporation, whose pages name shareholders.
#
#   scripts/screenshot-k2.sh [--s-corporation] [FOLDER]
set -euo pipefail
cd "$(dirname "$0")/.."
scorp=()
if [[ ${1:-} == --s-corporation ]]; then
  scorp=(--s-corporation)
  shift
fi
folder=${1:-screenshots/k2}
scratch=$(mktemp -d "${TMPDIR:-/tmp}/parven24-k2.XXXXXX")
cp -R demo/data/. "$scratch/"
mkdir -p "$folder"
case $folder in /*) ;; *) folder=$PWD/$folder ;; esac
exec scripts/run-for-screenshot.sh ovarisshot "$folder/window.png" PARVEN_DATA_DIR="$scratch" PARVEN_PREPARER=DEMO \
  --pages="$folder" --k2 ${scorp[@]+"${scorp[@]}"}
