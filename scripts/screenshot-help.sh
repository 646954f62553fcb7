#!/usr/bin/env bash
# Saves pictures of the program's help on a scratch copy of the demo data,
# the demo preparer signed in: the guide at its contents (contents.png), the
# food bank's Schedule A page with F1's section of the guide beside it
# (page-section.png, the help window alone page-help.png), and the PARVEN
# Programs and Technical Support windows (programs.png, support.png). Prints
# the pictures' paths.
#
#   scripts/screenshot-help.sh [OUT_FOLDER]
#
# PARVEN_BUILD_DIR chooses another build folder than build/.
set -euo pipefail
cd "$(dirname "$0")/.."
scratch=$(mktemp -d "${TMPDIR:-/tmp}/parven24-help.XXXXXX")
cp -R demo/data/. "$scratch/"
out=${1:-$scratch}
mkdir -p "$out"
out=$(cd "$out" && pwd)
rm -f "$out"/{page-section,page-help,programs,support}.png
scripts/run-for-screenshot.sh helpshot "$out/contents.png" PARVEN_DATA_DIR="$scratch" PARVEN_PREPARER=DEMO \
  PARVEN_SHOT_FOLDER="$out"
for picture in page-section page-help programs support; do
  if [ ! -s "$out/$picture.png" ]; then
    echo "$(basename "$0"): helpshot wrote no $picture.png" >&2
    exit 1
  fi
  echo "$out/$picture.png"
done
