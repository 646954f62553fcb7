#!/usr/bin/env bash
# Shared by the print screenshot scripts: writes the demo clients' archives
# of a tax year into a clients folder (the demo data ships the 2024 ones).
#
#   scripts/make-demo-year.sh CLIENTS_FOLDER YEAR
#
# PARVEN_BUILD_DIR chooses another build folder than build/.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${PARVEN_BUILD_DIR:-build}
[ -f "$build/build.ninja" ] || cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target makedemo >&2
"$build/bin/makedemo" "$1" "$2" >&2
