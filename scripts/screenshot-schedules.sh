#!/usr/bin/env bash
# Opens the demo 990 client (the food bank) in the main window on a scratch
# copy of the demo data, puts every input page of Schedules A to N in
# use (nothing is saved), and writes a picture of each whole page into a
# folder, whose path it prints.
#
#   scripts/screenshot-schedules.sh [FOLDER]
set -euo pipefail
cd "$(dirname "$0")/.."
scratch=$(mktemp -d "${TMPDIR:-/tmp}/parven24-schedules.XXXXXX")
cp -R demo/data/. "$scratch/"
folder=${1:-$scratch/schedules}
case $folder in /*) ;; *) folder=$PWD/$folder ;; esac
mkdir -p "$folder"
scripts/run-for-screenshot.sh velmoshot "$folder/window.png" PARVEN_DATA_DIR="$scratch" PARVEN_PREPARER=DEMO \
  --schedules="$folder" >/dev/null
echo "$folder"
