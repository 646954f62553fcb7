#!/usr/bin/env bash
# Runs the PDF printer setup against this machine's print service and
# pictures its window once the run has ended; prints the picture's path.
# It changes the machine's printers only as the setup itself would.
#
#   scripts/screenshot-printersetup.sh [OUT.png]
set -euo pipefail
cd "$(dirname "$0")/.."
exec scripts/run-for-screenshot.sh printersetup "${1:-screenshots/printersetup.png}"
