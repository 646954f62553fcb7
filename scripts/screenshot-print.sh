#!/usr/bin/env bash
# Opens a demo 990 client (the food bank unless told) in the main window on a
# scratch copy of the demo data, prints the return with "Print Return" into a
# PDF file, and turns every page of the PDF into a picture (pdftoppm) in a
# folder, whose path it prints. The pages "Print Preview" shows on screen are
# pictured into its subfolder "preview", to be read beside the printed ones.
# Pages of a form the program ships the IRS's own file of for the return's
# year (forms/irs) print on it; the others print as the readable substitute.
#
# With --short-form the client is printed as a 990-EZ (the change is not saved).
# With --client=NAME another client of the demo data is printed (BAYSIDEM, the
# museum's 990-T; MILLWORK, another 990-T).
# With --tax-year=YEAR the client is printed as its return of that year (the
# demo tool writes that year's archive; 2023 has no official Schedule B).
# With --bill the client's bill is filled in its dialog (pictured as
# bill-dialog.png) and printed with the return, as its last page.
#
#   scripts/screenshot-print.sh [FOLDER] [--short-form] [--client=NAME] [--tax-year=YEAR] [--bill]
set -euo pipefail
cd "$(dirname "$0")/.."
scratch=$(mktemp -d "${TMPDIR:-/tmp}/parven24-print.XXXXXX")
cp -R demo/data/. "$scratch/"
folder=
client=
year=
bill=
extra=()
for arg in "$@"; do
  case $arg in
    --short-form) extra+=(--short-form) ;;
    --client=*) client=${arg#--client=} ;;
    --tax-year=*) year=${arg#--tax-year=} ;;
    --bill) bill=1 ;;
    -*) echo "unknown option $arg" >&2; exit 2 ;;
    *) folder=$arg ;;
  esac
done
folder=${folder:-$scratch/print}
case $folder in /*) ;; *) folder=$PWD/$folder ;; esac
mkdir -p "$folder"
name="Food bank 990"
[ -z "$client" ] || { name="$client"; extra+=(--client="$scratch/clients/$client"); }
[[ " ${extra[*]} " != *" --short-form "* ]] || name="$name-EZ"
if [ -n "$year" ]; then
  scripts/make-demo-year.sh "$scratch/clients" "$year"
  extra+=(--tax-year="$year")
  name="$name $year"
fi
[ -z "$bill" ] || extra+=(--bill="$folder/bill-dialog.png")
pdf="$folder/$name.pdf"
scripts/run-for-screenshot.sh velmoshot "$folder/window.png" PARVEN_DATA_DIR="$scratch" PARVEN_PREPARER=DEMO \
  --print-pdf="$pdf" --preview="$folder/preview" "${extra[@]}" >/dev/null
pdftoppm -r 96 -png "$pdf" "$folder/page"
echo "$folder"
