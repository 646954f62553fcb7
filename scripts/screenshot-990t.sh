#!/usr/bin/env bash
# Opens a demo 990-T client (the museum, or the client code given) in the
# main window on a scratch copy of the demo data, writes a picture of each
# page its side list offers and prints the return to a PDF, all into a
# folder whose path it prints. Nothing is saved into the demo data.
#
#   scripts/screenshot-990t.sh [CLIENT] [FOLDER]
set -euo pipefail
cd "$(dirname "$0")/.."
client=${1:-BAYSIDEM}
scratch=$(mktemp -d "${TMPDIR:-/tmp}/parven24-990t.XXXXXX")
cp -R demo/data/. "$scratch/"
folder=${2:-$scratch/990t}
case $folder in /*) ;; *) folder=$PWD/$folder ;; esac
mkdir -p "$folder"
scripts/run-for-screenshot.sh velmoshot "$folder/window.png" PARVEN_DATA_DIR="$scratch" PARVEN_PREPARER=DEMO \
  --client="$scratch/clients/$client" --pages990t="$folder" --print-pdf="$folder/$client.pdf" >/dev/null
echo "$folder"
