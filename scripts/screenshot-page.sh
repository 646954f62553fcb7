#!/usr/bin/env bash
# Saves a picture of the demo page (every kind of bound control on one input
# page) and prints the picture's path.
#
#   scripts/screenshot-page.sh [OUT.png]
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-$(mktemp -d "${TMPDIR:-/tmp}/pagedemo-shot.XXXXXX")/pagedemo.png}
exec scripts/run-for-screenshot.sh pagedemo "$out"
