#!/usr/bin/env bash
# Prints every report the depreciation module's report page offers for the
# demo corporation (Harbor Marine Supply) to PDF, from the page in the main
# window on a scratch copy of the demo data, keeps the PDFs in FOLDER and
# saves pictures of their first two pages beside them (pdftoppm); prints the
# path of the first picture.
#
#   scripts/screenshot-reports.sh [FOLDER]
#
# PARVEN_BUILD_DIR chooses another build folder than build/.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=${PARVEN_BUILD_DIR:-build}
if ! command -v pdftoppm >/dev/null; then
  echo "screenshot-reports: pdftoppm is missing (scripts/setup.sh installs poppler-utils)" >&2
  exit 1
fi
if [ ! -f "$build/build.ninja" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" --target shell_withzaz_tests >&2

folder=${1:-$(mktemp -d "${TMPDIR:-/tmp}/parven24-reports.XXXXXX")}
case $folder in /*) ;; *) folder=$root/$folder ;; esac
mkdir -p "$folder"
rm -f "$folder"/*.pdf "$folder"/*.png

# The walk through the report page copies the demo data to a scratch folder
# of its own and leaves every PDF it printed in the folder.
PARVEN_REPORT_PDFS="$folder" QT_QPA_PLATFORM=offscreen \
  "$build/bin/shell_withzaz_tests" --gtest_filter='ZazWalk.EveryReportThePrintPageOffers*' >&2

shopt -s nullglob
pdfs=("$folder"/*.pdf)
if ((${#pdfs[@]} == 0)); then
  echo "screenshot-reports: no report was printed" >&2
  exit 1
fi
for pdf in "${pdfs[@]}"; do
  pdftoppm -png -r 90 -f 1 -l 2 "$pdf" "${pdf%.pdf}"
done
pictures=("$folder"/*.png)
echo "${pictures[0]}"
