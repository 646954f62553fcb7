#!/usr/bin/env bash
# Saves pictures of the client manager on a scratch copy of the demo data,
# the demo preparer signed in: the client list in the main window
# (clients.png), the New Client dialog filled in (new-client.png), the
# preparer's signature settings (signature.png), and the
# demo food bank's 990 opened from that list, on one of its pages with the
# side list (990.png). Prints the pictures' paths.
#
#   scripts/screenshot-manager.sh [OUT_FOLDER]
#
# PARVEN_BUILD_DIR chooses another build folder than build/.
set -euo pipefail
cd "$(dirname "$0")/.."
scratch=$(mktemp -d "${TMPDIR:-/tmp}/parven24-manager.XXXXXX")
cp -R demo/data/. "$scratch/"
out=${1:-$scratch}
mkdir -p "$out"
out=$(cd "$out" && pwd)
rm -f "$out/new-client.png" "$out/signature.png"
scripts/run-for-screenshot.sh managershot "$out/clients.png" PARVEN_DATA_DIR="$scratch" PARVEN_PREPARER=DEMO \
  PARVEN_SHOT_NEW_CLIENT="$out/new-client.png" PARVEN_SHOT_SIGNATURE="$out/signature.png"
if [ ! -s "$out/new-client.png" ]; then
  echo "$(basename "$0"): managershot wrote no picture of New Client" >&2
  exit 1
fi
echo "$out/new-client.png"
if [ ! -s "$out/signature.png" ]; then
  echo "$(basename "$0"): managershot wrote no picture of the signature settings" >&2
  exit 1
fi
echo "$out/signature.png"
scripts/run-for-screenshot.sh velmoshot "$out/990.png" PARVEN_DATA_DIR="$scratch" PARVEN_PREPARER=DEMO
