#!/usr/bin/env bash
# Opens a demo corporation (the marine supplier unless CLIENT is given) in
# the main window on a scratch copy of the demo data with the demo preparer
# signed in, pictures every page of its side list into FOLDER and prints the
# path of a picture of the window. With --all-pages it pictures every input
# and detail page the module has instead, in use for the client or not.
#
#   scripts/screenshot-1120.sh [--all-pages] FOLDER [CLIENT]
set -euo pipefail
cd "$(dirname "$0")/.."
all=()
if [[ ${1:-} == --all-pages ]]; then
  all=(--all-pages)
  shift
fi
folder=${1:?the folder for the pictures}
client=${2:-HARBORMA}
scratch=$(mktemp -d "${TMPDIR:-/tmp}/parven24-1120.XXXXXX")
cp -R demo/data/. "$scratch/"
mkdir -p "$folder"
case $folder in /*) ;; *) folder=$PWD/$folder ;; esac
exec scripts/run-for-screenshot.sh rastinshot "$folder/window.png" PARVEN_DATA_DIR="$scratch" PARVEN_PREPARER=DEMO \
  --client="$scratch/clients/$client" --pages="$folder" ${all[@]+"${all[@]}"}
