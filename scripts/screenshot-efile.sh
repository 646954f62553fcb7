#!/usr/bin/env bash
# Opens the demo 990 client (the food bank) for tax year 2023 in the main
# window on a scratch copy of the demo data, walks the e-file road of the
# module's menus (Diagnostics, the e-file set-up, the PDF attachments, the
# payment by withdrawal, the transmission settings, "990 - Transmit Return"
# into the scratch outbox, the web-service window) and writes a picture of
# each window into a folder, whose path it prints.
#
#   scripts/screenshot-efile.sh [FOLDER]
#
# The e-file road files 2023, the last year of the IRS schema versions the
# program knows: makedemo writes that year's archive of the demo client.
set -euo pipefail
cd "$(dirname "$0")/.."
scratch=$(mktemp -d "${TMPDIR:-/tmp}/parven24-efile.XXXXXX")
cp -R demo/data/. "$scratch/"
folder=${1:-$scratch/efile}
case $folder in /*) ;; *) folder=$PWD/$folder ;; esac
mkdir -p "$folder"
rm -f "$folder"/[0-9]-*.png

build=${PARVEN_BUILD_DIR:-build}
if [ ! -f "$build/build.ninja" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" --target makedemo >&2
"$build/bin/makedemo" "$scratch/clients" 2023 >&2

scripts/run-for-screenshot.sh velmoshot "$folder/window.png" PARVEN_DATA_DIR="$scratch" PARVEN_PREPARER=DEMO \
  --efile="$folder" >/dev/null
echo "$folder"
