#!/usr/bin/env bash
# Rolls the demo food bank over to next year from the client list on a
# scratch copy of the demo data, then opens the rolled client as next year's
# program would (its own data folder, the next tax year) and writes pictures
# of its input pages (pages/), its schedule pages (schedules/) and its
# printed return (rolled.pdf) into a folder, whose path it prints.
#
#   scripts/screenshot-rollover.sh [FOLDER]
set -euo pipefail
cd "$(dirname "$0")/.."
scratch=$(mktemp -d "${TMPDIR:-/tmp}/parven24-rollover.XXXXXX")
cp -R demo/data/. "$scratch/this"
# Next year's data folder: the preparers without this year's clients.
cp -R demo/data/. "$scratch/next"
rm -rf "$scratch/next/clients"
folder=${1:-$scratch/shots}
case $folder in /*) ;; *) folder=$PWD/$folder ;; esac
mkdir -p "$folder/pages" "$folder/schedules"
scripts/run-for-screenshot.sh velmoshot "$folder/rolled-from-list.png" PARVEN_DATA_DIR="$scratch/this" \
  PARVEN_PREPARER=DEMO --roll-over="$scratch/next/clients" >/dev/null
scripts/run-for-screenshot.sh velmoshot "$folder/next-year.png" PARVEN_DATA_DIR="$scratch/next" \
  PARVEN_PREPARER=DEMO --tax-year=2025 --pages="$folder/pages" --print-pdf="$folder/rolled.pdf" >/dev/null
scripts/run-for-screenshot.sh velmoshot "$folder/next-year-schedules.png" PARVEN_DATA_DIR="$scratch/next" \
  PARVEN_PREPARER=DEMO --tax-year=2025 --schedules="$folder/schedules" >/dev/null
echo "$folder"
