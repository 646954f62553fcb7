#!/usr/bin/env bash
# Opens the demo 990 client (the food bank) in the main window on a scratch
# copy of the demo data, turns to every input page of its 990 and then of the
# same client made a 990-EZ, and writes a picture of each whole page into a
# folder, whose path it prints.
#
#   scripts/screenshot-pages.sh [FOLDER]
set -euo pipefail
cd "$(dirname "$0")/.."
scratch=$(mktemp -d "${TMPDIR:-/tmp}/parven24-pages.XXXXXX")
cp -R demo/data/. "$scratch/"
folder=${1:-$scratch/pages}
case $folder in /*) ;; *) folder=$PWD/$folder ;; esac
mkdir -p "$folder"
scripts/run-for-screenshot.sh velmoshot "$folder/window.png" PARVEN_DATA_DIR="$scratch" PARVEN_PREPARER=DEMO \
  --pages="$folder" >/dev/null
echo "$folder"
