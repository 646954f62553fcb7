#!/usr/bin/env bash
# Opens a demo corporation (the marina, HARBORMA, unless told) in the main
# window on a scratch copy of the demo data, prints its return with "Print
# Return" into a PDF file, and turns every page of the PDF into a picture
# (pdftoppm) in a folder, whose path it prints. Pages of a form the program
# ships the IRS's own file of for the return's year (forms/irs) print on it;
# the others print as the readable substitute.
#
# With --client=NAME another demo corporation is printed (LAKESIDE, the
# homeowners association's 1120-H; CONTINEN, the Schedule M-3 filer).
# With --tax-year=YEAR the client is printed as its return of that year (the
# demo tool writes that year's archive).
#
#   scripts/screenshot-1120-print.sh [FOLDER] [--client=NAME] [--tax-year=YEAR]
set -euo pipefail
cd "$(dirname "$0")/.."
scratch=$(mktemp -d "${TMPDIR:-/tmp}/parven24-1120print.XXXXXX")
cp -R demo/data/. "$scratch/"
folder=
client=HARBORMA
year=
extra=()
for arg in "$@"; do
  case $arg in
    --client=*) client=${arg#--client=} ;;
    --tax-year=*) year=${arg#--tax-year=} ;;
    -*) echo "unknown option $arg" >&2; exit 2 ;;
    *) folder=$arg ;;
  esac
done
folder=${folder:-$scratch/print}
case $folder in /*) ;; *) folder=$PWD/$folder ;; esac
mkdir -p "$folder"
name="$client 1120"
if [ -n "$year" ]; then
  scripts/make-demo-year.sh "$scratch/clients" "$year"
  extra+=(--tax-year="$year")
  name="$name $year"
fi
pdf="$folder/$name.pdf"
scripts/run-for-screenshot.sh rastinshot "$folder/window.png" PARVEN_DATA_DIR="$scratch" PARVEN_PREPARER=DEMO \
  --client="$scratch/clients/$client" --print-pdf="$pdf" ${extra[@]+"${extra[@]}"} >/dev/null
pdftoppm -r 96 -png "$pdf" "$folder/page"
echo "$folder"
