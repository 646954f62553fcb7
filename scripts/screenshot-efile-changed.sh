#!/usr/bin/env bash
# Opens the demo corporation (the marine supplier) on a scratch copy of the
# demo data with the demo preparer signed in, records its e-file as
# prepared, changes its address and saves: pictures the warning the save
# gives (1-changed-warning.png) and the client list marking the return
# (2-client-list.png) into a folder, whose path it prints.
#
#   scripts/screenshot-efile-changed.sh [FOLDER]
set -euo pipefail
cd "$(dirname "$0")/.."
scratch=$(mktemp -d "${TMPDIR:-/tmp}/parven24-efile-changed.XXXXXX")
cp -R demo/data/. "$scratch/"
folder=${1:-$scratch/changed}
case $folder in /*) ;; *) folder=$PWD/$folder ;; esac
mkdir -p "$folder"
rm -f "$folder"/[0-9]-*.png
scripts/run-for-screenshot.sh rastinshot "$folder/window.png" PARVEN_DATA_DIR="$scratch" PARVEN_PREPARER=DEMO \
  --client="$scratch/clients/HARBORMA" --changed-since-efile="$folder" >/dev/null
echo "$folder"
