#!/usr/bin/env bash
# Opens the demo 990 client (the food bank) in the main window on a scratch
# copy of the demo data, prints the return with "Print Return" into a PDF
# file, and turns every page of the PDF into a picture (pdftoppm) in a folder,
# whose path it prints. The pages "Print Preview" shows on screen are pictured
# into its subfolder "preview", to be read beside the printed ones.
#
# With --short-form the client is printed as a 990-EZ (the change is not saved).
#
#   scripts/screenshot-print.sh [FOLDER] [--short-form]
set -euo pipefail
cd "$(dirname "$0")/.."
scratch=$(mktemp -d "${TMPDIR:-/tmp}/parven24-print.XXXXXX")
cp -R demo/data/. "$scratch/"
folder=${1:-$scratch/print}
case $folder in /*) ;; *) folder=$PWD/$folder ;; esac
mkdir -p "$folder"
pdf="$folder/Food bank 990.pdf"
extra=()
if [ "${2:-}" = --short-form ]; then
  pdf="$folder/Food bank 990-EZ.pdf"
  extra=(--short-form)
fi
scripts/run-for-screenshot.sh velmoshot "$folder/window.png" PARVEN_DATA_DIR="$scratch" PARVEN_PREPARER=DEMO \
  --print-pdf="$pdf" --preview="$folder/preview" "${extra[@]}" >/dev/null
pdftoppm -r 96 -png "$pdf" "$folder/page"
echo "$folder"
