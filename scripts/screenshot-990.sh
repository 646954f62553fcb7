#!/usr/bin/env bash
# Opens the demo 990 client (the food bank) in the main window on a scratch
# copy of the demo data with the demo preparer signed in, moves through its
# forms menu, saves, and prints the path of a picture of the window.
#
#   scripts/screenshot-990.sh [OUT.png]
set -euo pipefail
cd "$(dirname "$0")/.."
scratch=$(mktemp -d "${TMPDIR:-/tmp}/parven24-990.XXXXXX")
cp -R demo/data/. "$scratch/"
out=${1:-$scratch/Parven24-990.png}
exec scripts/run-for-screenshot.sh velmoshot "$out" PARVEN_DATA_DIR="$scratch" PARVEN_PREPARER=DEMO
