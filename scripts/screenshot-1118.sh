#!/usr/bin/env bash
# Opens the demo museum (whose 990-T is a corporation's) in the main window on
# a scratch copy of the demo data with the demo preparer signed in, gives its
# return a filled Form 1118 and pictures every Form 1118 page and dialog into
# FOLDER, one picture each; prints the path of a picture of the window. With
# --corporation it does the same on the demo corporation (or CLIENT).
#
#   scripts/screenshot-1118.sh [--corporation] [FOLDER] [CLIENT]
set -euo pipefail
cd "$(dirname "$0")/.."
corp=()
if [[ ${1:-} == --corporation ]]; then
  corp=(--corporation)
  shift
fi
folder=${1:-screenshots/1118}
client=${2:-}
scratch=$(mktemp -d "${TMPDIR:-/tmp}/parven24-1118.XXXXXX")
cp -R demo/data/. "$scratch/"
mkdir -p "$folder"
case $folder in /*) ;; *) folder=$PWD/$folder ;; esac
clientopt=()
if [ -n "$client" ]; then
  clientopt=("--client=$scratch/clients/$client")
fi
exec scripts/run-for-screenshot.sh ovarisshot "$folder/window.png" PARVEN_DATA_DIR="$scratch" PARVEN_PREPARER=DEMO \
  --pages="$folder" ${corp[@]+"${corp[@]}"} ${clientopt[@]+"${clientopt[@]}"}
