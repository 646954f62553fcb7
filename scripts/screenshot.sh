#!/usr/bin/env bash
# Starts Parven24 on a scratch copy of the demo data (the demo preparer signed
# in), saves a picture of its main window once the first page is up, and
# prints the picture's path.
#
#   scripts/screenshot.sh [OUT.png]
set -euo pipefail
cd "$(dirname "$0")/.."
scratch=$(mktemp -d "${TMPDIR:-/tmp}/parven24-shot.XXXXXX")
cp -R demo/data/. "$scratch/"
out=${1:-$scratch/Parven24.png}
exec scripts/run-for-screenshot.sh Parven24 "$out" PARVEN_DATA_DIR="$scratch" PARVEN_PREPARER=DEMO
