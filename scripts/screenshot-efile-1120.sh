#!/usr/bin/env bash
# Opens the demo corporation (the marine supplier) in the main window on a
# scratch copy of the demo data with the demo preparer signed in, and
# pictures its e-file road into a folder, whose path it prints: the e-file
# menu opened, Diagnostics with its list of problems, and the e-file set-up
# dialog.
#
#   scripts/screenshot-efile-1120.sh [FOLDER]
set -euo pipefail
cd "$(dirname "$0")/.."
scratch=$(mktemp -d "${TMPDIR:-/tmp}/parven24-efile-1120.XXXXXX")
cp -R demo/data/. "$scratch/"
folder=${1:-$scratch/efile}
case $folder in /*) ;; *) folder=$PWD/$folder ;; esac
mkdir -p "$folder"
rm -f "$folder"/[0-9]-*.png
scripts/run-for-screenshot.sh rastinshot "$folder/window.png" PARVEN_DATA_DIR="$scratch" PARVEN_PREPARER=DEMO \
  --client="$scratch/clients/HARBORMA" --efile="$folder" >/dev/null
echo "$folder"
